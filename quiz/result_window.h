#pragma once

#include "forms/controls.h"
#include "quiz/window_directory.h"

namespace quiz {

/// Shows the mark for the counts that the question windows left in their labels.
class ResultWindow : public forms::Form {
public:
    explicit ResultWindow(WindowDirectory& windows);

    void Load() override;

private:
    void leave() const;

    forms::Label Label1;
    forms::Label Label2;
    forms::CommandButton Command1;
    WindowDirectory& windows_;
};

}  // namespace quiz
