// The settings record itself: one instance for the whole run.
#include "driver/settings.h"

SettingsRecord Settings;
