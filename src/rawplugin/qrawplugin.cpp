#include "qrawplugin.h"

#include "rawiohandler.h"

#include "LxFileTypes.h"

QStringList QRawPlugin::keys() {
    return lxRawSuffixes();
}

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice* device,
                                                      const QByteArray& format) const {
    // Keys are matched exactly: QImageReader already lower-cases file suffixes,
    // so an upper-case format only comes from a caller who meant something else.
    // Several cameras write TIFF-wrapped RAWs, so tif/tiff are offered too; the
    // reader asks the TIFF plug-in first because it owns those keys.
    if (keys().contains(QString::fromLatin1(format)) || format == "tif" || format == "tiff")
        return CanRead;
    if (format.isEmpty() && device && device->isReadable() && RawIOHandler::canRead(device))
        return CanRead;
    return {};
}

QImageIOHandler* QRawPlugin::create(QIODevice* device, const QByteArray& format) const {
    auto* handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
