#include "platform/forms/HandlerGuard.h"

#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"

#include <QDebug>
#include <exception>

namespace platform {

namespace {
int handlerDepth = 0;

HandlerErrorReporter& reporter() {
    static HandlerErrorReporter r;
    return r;
}

// "Internal error": what the program reports for a failure that carries no number of its own.
constexpr int InternalError = 51;

void report(const QString& handlerName, int number, const QString& description) {
    if (reporter()) {
        // The report itself must not end the program either.
        try {
            reporter()(handlerName, number, description);
            return;
        } catch (...) {
            // A report that failed itself is still written as a warning below.
        }
    }
    qWarning().noquote() << "Unhandled error in" << handlerName << number << description;
}

struct DepthScope {
    DepthScope() { ++handlerDepth; }
    ~DepthScope() { --handlerDepth; }
};
} // namespace

void setHandlerErrorReporter(HandlerErrorReporter r) {
    reporter() = std::move(r);
}

void runHandler(const QString& handlerName, const std::function<void()>& body) {
    if (!body) return;
    if (handlerDepth > 0) {
        DepthScope nested;
        body();
        return;
    }
    int number = 0;
    QString description;
    {
        DepthScope outermost;
        try {
            body();
            return;
        } catch (const RuntimeError& e) {
            number = e.number();
            description = e.description();
        } catch (const DialogScriptError&) {
            throw;
        } catch (const std::bad_alloc&) {
            number = 7;
            description = errorDescription(7);
        } catch (const std::exception& e) {
            number = InternalError;
            description = QString::fromLocal8Bit(e.what());
        } catch (...) {
            number = InternalError;
            description = errorDescription(InternalError);
        }
    }
    // Reported once the handler is left, so that the box's own events count as outermost.
    report(handlerName, number, description);
}

ModalLoopScope::ModalLoopScope() : savedDepth_(handlerDepth) {
    handlerDepth = 0;
}
ModalLoopScope::~ModalLoopScope() {
    handlerDepth = savedDepth_;
}

} // namespace platform
