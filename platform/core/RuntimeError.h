#pragma once

#include <QString>
#include <cstdint>
#include <exception>

namespace platform {

// The failure every layer operation throws: the number and description that the program reports.
class RuntimeError : public std::exception {
public:
    RuntimeError(int32_t number, QString description);
    int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int32_t number_;
    QString description_;
    std::string what_;
};

// The numbers the program knows by their meaning.
namespace err {
constexpr int32_t TypeMismatch = 13;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t Overflow = 6;
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t BadFileName = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t FileAlreadyExists = 58;
constexpr int32_t InputPastEnd = 62;
constexpr int32_t DiskFull = 61;
constexpr int32_t DeviceUnavailable = 68;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t PathFileAccess = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t InvalidPicture = 481;
constexpr int32_t PrinterError = 482;
} // namespace err

// The standard description of an error number ("File not found" for 53).
QString errorDescription(int32_t number);

// Throws RuntimeError(number, errorDescription(number)).
[[noreturn]] void raise(int32_t number);

// Runs one step of a procedure that goes on past a run-time error, as the old toolkit's "resume next" did:
// whatever the failed step would have set keeps the value it had. The caller says why going on is safe.
template <class Step> void resumeNext(Step&& step) {
    try {
        step();
    } catch (const RuntimeError&) {
        // Passed over on purpose: the caller's procedure goes on with the next step.
    }
}

} // namespace platform
