#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <initializer_list>
#include <string>

#include "docs/Macro.h"

// What the macro tests share: a step described by its command and its one parameter, made as a
// stored step is read.
namespace macrotest {

// The step's one parameter, whatever its command: a text for the commands that name a target, a
// number for mcSleep and mcSelect.
struct StepSpec {
  Macro::TMacroCmd cmd;
  const char* text = "";
  qint64 number = 0;
};

// A new live step at the end of `macro`, made as a stored step is read.
inline TMacroItem* AddStep(TCustomMacro* macro, const StepSpec& spec) {
  using namespace Macro;
  TFilerMacroItem stored(nullptr);
  stored.SetCmd(spec.cmd);
  const bool number = spec.cmd == mcSleep || spec.cmd == mcSelect;
  stored.SetParameter(number ? QString::number(spec.number) : QLatin1String(spec.text));
  auto* step = static_cast<TMacroItem*>(macro->Add());
  step->Assign(&stored);
  return step;
}

// A step tried on its own: whether it passes and what it did, in the words of the test's effects.
struct TryCase {
  StepSpec spec;
  bool passes;
  const char* effects;
};

// Makes each case's step at the end of `macro` and tries it between `forget`, which forgets the
// effects so far, and `effects`, which tells what the step did.
template <typename Forget, typename Effects>
void ExpectTries(TCustomMacro* macro, std::initializer_list<TryCase> cases, Forget forget,
                 Effects effects) {
  for (const TryCase& c : cases) {
    TMacroItem* step = AddStep(macro, c.spec);
    forget();
    const bool passed = step->TryExecute();
    const std::string did = effects();
    EXPECT_EQ(passed, c.passes) << step->GetDisplayName().toStdString();
    EXPECT_EQ(did, c.effects) << step->GetDisplayName().toStdString();
  }
}

}  // namespace macrotest
