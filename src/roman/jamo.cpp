// placeholder until the jamo tables land
#include "roman/jamo.h"
