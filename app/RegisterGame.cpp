#include "app/RegisterGame.h"

void RegisterGame() {}
