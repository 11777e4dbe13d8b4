#pragma once

#include <QImageIOPlugin>

// Image-format plug-in that lets QImageReader open camera RAW files. It is
// stateless: Qt keeps one instance per process and every reader gets its own
// RawIOHandler.
class QRawPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "rawplugin.json")

public:
    // The RAW suffixes in the order callers list them.
    static QStringList keys();

    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device,
                            const QByteArray& format = QByteArray()) const override;
};
