#pragma once

#include <functional>

#include "forms/form.h"

namespace forms {

/// Shows the start-up form and delivers events until the run ends; an error is reported to the
/// user and ends it too. Gives the exit status.
int run(const std::function<Form&()>& startUpForm) noexcept;

}  // namespace forms
