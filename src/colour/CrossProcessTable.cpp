/*
 * Defines g_pTable: three CROSS_PLANE-sized byte planes, filled from an included data file.
 */
#include "CrossProcessTable.h"

const uint8_t g_pTable[3 * CROSS_PLANE] = {
#include "CrossProcessTable.inc"
};
