#include "app/RegisterGame.h"

int main()
{
    RegisterGame();
    return 0;
}
