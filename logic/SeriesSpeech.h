#pragma once

#include <array>
#include <optional>
#include <string>

#include "logic/Score.h"
#include "logic/Series.h"

namespace figuron {

// What the series tells a screen reader as it goes: a task beginning ("Задание 1 из 5: построй
// рисунок по образцу."), the lamps lighting as the session passes 15 and 20 minutes, the clocks
// with the lit lamp; and the number of tasks done.
std::string TaskStartsText(int task);

// What to say when the lamps go from `before` to `now`: the yellow or the red one lighting; none
// for any other change (the green lamp lights at the first second).
std::optional<std::string> LampChangeText(const LampImages& before, const LampImages& now);

// The exercise clock's time and the session's, with the lamp lit after `sessionSeconds`.
std::string ClocksText(int exerciseSeconds, int sessionSeconds);

// The tasks solved in a series so far, by their statuses (indexed by task 1..5).
int TasksDone(const std::array<TaskStatus, kSeriesTasks + 1>& statuses);

}  // namespace figuron
