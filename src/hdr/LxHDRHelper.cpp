#include "LxHDRHelper.h"
