#pragma once
// Base of the two form checks: keeps the form that came with the signal and runs onVerify.

#include "ioc/Command.h"
#include "login/FormData.h"

namespace com::tarnwickgames::login {

template <class S>
class FormValidationCommand : public ioc::Command<S> {
public:
    void execute(FormDataPtr data) override {
        m_data = std::move(data);
        onVerify();
    }

protected:
    // The check itself; nothing here.
    virtual void onVerify() {}

    FormDataPtr m_data;
};

}  // namespace com::tarnwickgames::login
