#pragma once

// The trainer's start-up sequence after the Qt application object exists: the random generator's
// unit start-up, the application titled "Фигурон", the forms created in their order, the message
// loop, and the unit shut-down after it. Returns the loop's exit code.
int RunFiguron();
