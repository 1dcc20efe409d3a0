#include "drives/DriveInfo.h"
