#include "LxHDREngineController.h"

// The bracketing merge is not available yet: report a failed merge.
int LxHDREngineController::initBracketingMode(QList<QImage>&) { return LxHDRError; }
