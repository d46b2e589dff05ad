#pragma once
// The pattern of every command that waits for the backend, written once:
// retain, show the spinner, wait for this request's own answer, hide the spinner, then
// release on success or check for session expiry and fail.
//
//   class GetPlayerInfoCommand : public common::BackendCommand<GetPlayerInfoRequestSignal> {
//       void execute() override {
//           await(service_->GetPlayerInfo(), [this](const v2::ServiceResponse& r) { fill(r); });
//       }
//   };

#include <functional>
#include <memory>

#include "common/AwaitingCommand.h"
#include "common/LegacyService.h"
#include "common/SessionExpiry.h"
#include "common/v2/BaseService.h"
#include "ioc/Injector.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::common {

template <class S>
class BackendCommand : public AwaitingCommand<S> {
public:
    void inject(ioc::Injector& in) override {
        enableSplashSignal = in.get<spalsh::EnableSplashSignal>();
        uiCanvasTypeSignal = in.tryGet<mainmenu::v2::UICanvasTypeSignal>();
    }

protected:
    using Handler = std::function<void(const v2::ServiceResponse&)>;
    using LegacyHandler = std::function<void(const ServiceResponse&, const backend::Document&)>;

    struct Options {
        bool checkSessionExpiry = true;  // the sign-in commands do not check
        bool spinner = true;             // the first-generation commands show none
    };

    // Waits for a second-generation answer. onSuccess runs before the command is released;
    // onFailure runs (after the session-expiry check) before it fails.
    void await(v2::ResponsePromise answer, Handler onSuccess, Handler onFailure = {}, Options options = {}) {
        begin(options);
        answer.then(this->guard([this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                           options](const v2::ServiceResponse& r) {
            finish(r.status == v2::ServiceStatus::Success, r.responseData, options, [&] {
                if (onSuccess) onSuccess(r);
            }, [&] {
                if (onFailure) onFailure(r);
            });
        }));
    }

    // Waits for a first-generation answer, as await does.
    void awaitLegacy(LegacyPromise answer, LegacyHandler onSuccess, LegacyHandler onFailure = {},
                     Options options = {.checkSessionExpiry = true, .spinner = false}) {
        begin(options);
        answer.then(this->guard([this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                           options](const ServiceResponse& record, const backend::Document& data) {
            finish(record.serviceResponse == EnumServiceResponse::SUCCESS, data, options, [&] {
                if (onSuccess) onSuccess(record, data);
            }, [&] {
                if (onFailure) onFailure(record, data);
            });
        }));
    }

    std::shared_ptr<spalsh::EnableSplashSignal> enableSplashSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uiCanvasTypeSignal;

private:
    void begin(const Options& options) {
        this->retain();
        if (options.spinner) enableSplashSignal->dispatch(spalsh::SplashType::Spinner, true);
    }

    template <class Success, class Failure>
    void finish(bool success, const backend::Document& data, const Options& options, Success&& onSuccess,
                Failure&& onFailure) {
        if (options.spinner) enableSplashSignal->dispatch(spalsh::SplashType::Spinner, false);
        if (success) {
            onSuccess();
            if (!this->ended()) this->release();
            return;
        }
        if (options.checkSessionExpiry && uiCanvasTypeSignal) checkSessionExpiry(data, *uiCanvasTypeSignal);
        onFailure();
        if (!this->ended()) this->fail();
    }
};

}  // namespace com::tarnwickgames::common
