// The settings record itself: one instance for the whole run.
#include "ground/settings.h"

SettingsRecord Settings;
