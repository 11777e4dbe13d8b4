#include <QtGlobal>

#include "rawdatastream.h"

RawDataStream::RawDataStream(void* buffer, size_t size) : LibRaw_buffer_datastream(buffer, size) {}

int RawDataStream::read(void* ptr, size_t size, size_t count) {
    const int got = LibRaw_buffer_datastream::read(ptr, size, count);
    const size_t items = got > 0 ? size_t(got) : 0;
    m_delivered += qint64(items * size);
    if (items < count) m_missing += qint64((count - items) * size);
    return got;
}

int RawDataStream::get_char() {
    const int c = LibRaw_buffer_datastream::get_char();
    if (c < 0)
        ++m_missing;
    else
        ++m_delivered;
    return c;
}

int RawDataStream::jpeg_src(void* jpegdata) {
    // libjpeg reads straight from the buffer, past our counters: assume it may
    // consume everything from here to the end.
    const INT64 rest = size() - tell();
    if (rest > 0) m_delivered += rest;
    return LibRaw_buffer_datastream::jpeg_src(jpegdata);
}

void RawDataStream::resetCounters() {
    m_delivered = 0;
    m_missing = 0;
}
