#pragma once

#include <functional>
#include <map>
#include <stdexcept>

namespace platform {

// Indexed controls of one name (imgCal(0..2), lblToDo(0..9)). Elements can be added at run time; a new
// element is made by the array's factory, which copies what it needs from element 0.
template <class T> class ControlArray {
public:
    using Factory = std::function<T*(int index)>;

    void add(int index, T* control) {
        control->setIndex(index);
        items_[index] = control;
    }
    void setFactory(Factory f) { factory_ = std::move(f); }

    // Creates element `index` as the old toolkit's Load statement did; an existing index is an error.
    T& Load(int index) {
        if (items_.count(index)) throw std::logic_error("Control array element already exists");
        if (!factory_) throw std::logic_error("Control array cannot grow");
        add(index, factory_(index));
        return *items_[index];
    }

    // Removes element `index` as the old toolkit's Unload statement did: the control goes away with its
    // widget (once the events in progress are done); a missing index is an error.
    void Unload(int index) {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::out_of_range("Control array element does not exist");
        T* control = it->second;
        items_.erase(it);
        control->setVisible(false);
        control->widget()->deleteLater();
    }

    bool exists(int index) const { return items_.count(index) != 0; }
    T& operator[](int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::out_of_range("Control array element does not exist");
        return *it->second;
    }
    T& operator()(int index) const { return (*this)[index]; }
    int count() const { return int(items_.size()); }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
    Factory factory_;
};

} // namespace platform
