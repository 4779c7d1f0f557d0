#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "quiz/answer_table.h"

namespace quiz {

/// How one window reaches another: by name. The first use of a name creates and loads its window.
class WindowDirectory {
public:
    virtual forms::Form& form(WindowName name) = 0;
    virtual const forms::Label& Label2(WindowName question) = 0;

protected:
    ~WindowDirectory() = default;
};

}  // namespace quiz
