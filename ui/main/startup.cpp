#include "startup.h"

bool StartUp()
{
    return false;
}
