#pragma once

#include <QImageIOHandler>

#include <memory>

class RawIOHandlerPrivate;

// Decodes one camera RAW file with LibRaw: small requests from the embedded
// preview, larger ones by demosaicing the sensor data. The result carries the
// camera's orientation and exactly the requested size.
class RawIOHandler : public QImageIOHandler {
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;

    // Whether LibRaw can open the file on `device`; the device position is kept.
    static bool canRead(QIODevice* device);

private:
    std::unique_ptr<RawIOHandlerPrivate> d;
};
