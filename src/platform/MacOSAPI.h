#pragma once
#include <QString>

// Application bundle information.
class MacOSAPI {
public:
    // "<short version>.<build number>", taken from the build.
    static QString version();
};
