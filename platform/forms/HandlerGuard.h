#pragma once

#include <QString>
#include <functional>

namespace platform {

// Where an error that no handler caught goes: the program reports it under the handler's name.
using HandlerErrorReporter = std::function<void(const QString& handlerName, int number, const QString& description)>;
void setHandlerErrorReporter(HandlerErrorReporter reporter);

// Runs one event handler of the program. An error that leaves the outermost handler is reported and goes no
// further, so the program keeps running with whatever the person has not saved. A handler run from inside
// another one (an event raised by code) lets its error reach the code that raised it, which may handle it.
void runHandler(const QString& handlerName, const std::function<void()>& body);

// A modal loop (a message box, a pop-up menu) delivers events that no handler's code surrounds: inside it
// a handler counts as outermost again.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;

private:
    int savedDepth_;
};

} // namespace platform
