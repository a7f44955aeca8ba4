// tarvik: romanized Korean in, Hanja candidates out.
#include "driver/driver.h"

int main(int argc, char** argv) { return tarvikmain(argc - 1, argv + 1); }
