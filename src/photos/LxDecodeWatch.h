#pragma once
#include <QString>
#include <QStringList>

// Collects the warnings image decoders raise on this thread while it lives.
// The toolkit's decoders report damaged data only as warnings through one
// process-wide message handler and then hand back an image with the missing
// rows filled in; a watch ties those warnings to the decode that raised
// them, whatever other threads decode at the same time.
class LxDecodeWatch {
public:
    LxDecodeWatch();
    ~LxDecodeWatch();
    LxDecodeWatch(const LxDecodeWatch&) = delete;
    LxDecodeWatch& operator=(const LxDecodeWatch&) = delete;

    // The first warning that says image data is missing (the file or a data
    // segment ends early, a marker where data was expected, a resync), or an
    // empty string. Warnings about data that is merely extra do not count.
    QString missingData() const;

    // True when `warning` is a decoder's report of missing image data.
    static bool saysDataMissing(const QString& warning);

private:
    friend void lxDecodeWatchRecord(const QString& message);
    QStringList warnings;
    LxDecodeWatch* outer = nullptr;
};
