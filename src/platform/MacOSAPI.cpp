/*
 * Joins the short version and build number macros with a dot, e.g. "x.y".
 */
#include "MacOSAPI.h"

#include "MacOSAPIVersion.h"

QString MacOSAPI::version() {
    return QStringLiteral("%1.%2").arg(QStringLiteral(VELMORA_SHORT_VERSION),
                                       QStringLiteral(VELMORA_BUILD_NUMBER));
}
