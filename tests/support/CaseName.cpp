#include "support/CaseName.h"

#include <cctype>

std::string ReadableCaseName::sanitized(const std::string& printed, size_t index) {
    std::string name;
    bool gap = false;
    for (unsigned char c : printed) {
        if (std::isalnum(c)) {
            if (gap && !name.empty()) name += '_';
            name += char(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    // A value that prints as nothing readable still needs a name of its own.
    if (name.empty()) name = "case";
    return name + "_" + std::to_string(index);
}
