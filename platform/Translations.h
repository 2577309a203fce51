#pragma once

// Loads Qt's Russian texts (standard buttons, the context menus of text views, tooltips Qt makes)
// whatever the user's locale, since the whole interface is Russian. Returns false when Qt's
// translations are not installed; Qt then speaks English. Installs them once per run.
bool InstallRussianTranslations();
