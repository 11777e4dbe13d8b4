#pragma once

#include <libraw/libraw_datastream.h>

// LibRaw memory stream that also counts how the decoder used the file, so a
// file whose pixel data is missing can be told apart from a decoded picture.
// LibRaw 0.20 fills missing data with zeros or noise and still reports success.
class RawDataStream final : public LibRaw_buffer_datastream {
public:
    RawDataStream(void* buffer, size_t size);

    int read(void* ptr, size_t size, size_t count) override;
    int get_char() override;
    int jpeg_src(void* jpegdata) override;

    // Starts counting afresh; call before each decoding step.
    void resetCounters();
    // Bytes the decoder received since the last reset.
    qint64 bytesDelivered() const { return m_delivered; }
    // Bytes the decoder asked for beyond the end of the file since the last reset.
    qint64 bytesMissing() const { return m_missing; }

private:
    qint64 m_delivered = 0;
    qint64 m_missing = 0;
};
