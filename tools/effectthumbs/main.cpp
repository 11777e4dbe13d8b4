// Draws a small landscape of our own and saves it as seen through each of
// the eleven effect presets, for the thumbnails of the effect list.
#include "LxEffect.h"
#include "LxEngineController.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

namespace {
// Late-afternoon lake: a sky running from blue to warm haze, a low sun, two
// ranges of hills, a red cabin, dark firs and their reflection. Bright and
// deep tones side by side, so every look shows what it does.
QImage landscape(int w, int h) {
    // RGB888 stores three bytes per pixel with no alpha, which the grain pass below relies on when
    // it walks w * 3 bytes of each scan line.
    QImage image(w, h, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The horizon sits at 62% of the height, 148.8 px for the 240 px thumbnails, and every sky,
    // hill, water and reflection coordinate is measured from it.
    const double horizon = h * 0.62;

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(38, 92, 168));
    sky.setColorAt(0.55, QColor(120, 168, 214));
    sky.setColorAt(1.0, QColor(246, 206, 150));
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    // The glow is centred at 72% of the width, with a radius of 22% of the height (52.8 px at h =
    // 240), and fades to full transparency at its edge. Filling only the sky rectangle keeps it
    // off the water.
    QRadialGradient sun(w * 0.72, horizon * 0.62, h * 0.22);
    sun.setColorAt(0.0, QColor(255, 252, 230));
    sun.setColorAt(0.18, QColor(255, 236, 170));
    sun.setColorAt(1.0, QColor(255, 220, 150, 0));
    p.fillRect(QRectF(0, 0, w, horizon), sun);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (const QRectF& c : {QRectF(w * 0.08, h * 0.12, w * 0.22, h * 0.07),
                            QRectF(w * 0.16, h * 0.08, w * 0.16, h * 0.08),
                            QRectF(w * 0.42, h * 0.2, w * 0.2, h * 0.05)})
        p.drawEllipse(c);

    // Each range is one closed silhouette: it starts at the left horizon, samples two summed sines
    // every 4 px, then drops back to the right horizon. The weights 0.6 + 0.4 keep the crest
    // within base ± amp, so a gradient starting at base - amp covers the highest peak.
    auto hills = [&](double base, double amp, double phase, const QColor& top,
                     const QColor& bottom) {
        QPainterPath path;
        path.moveTo(0, horizon);
        for (int x = 0; x <= w; x += 4) {
            const double t = double(x) / w;
            path.lineTo(x, base - amp * (0.6 * std::sin(t * 5.2 + phase) +
                                         0.4 * std::sin(t * 11.0 + phase * 2)));
        }
        path.lineTo(w, horizon);
        path.closeSubpath();
        QLinearGradient g(0, base - amp, 0, horizon);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillPath(path, g);
    };
    // The grey distant range is drawn first so the lower, nearer green range covers its foot; its
    // base is 148.8 - 28.8 = 120 px at h = 240.
    hills(horizon - h * 0.12, h * 0.06, 0.4, QColor(104, 124, 150), QColor(150, 150, 150));
    hills(horizon - h * 0.04, h * 0.05, 2.1, QColor(52, 96, 58), QColor(38, 70, 40));

    QLinearGradient water(0, horizon, 0, h);
    water.setColorAt(0, QColor(150, 170, 190));
    water.setColorAt(1, QColor(22, 48, 78));
    p.fillRect(QRectF(0, horizon, w, h - horizon), water);
    // The sun's glitter on the water.
    QRandomGenerator rng(20261213);
    // The generator has a fixed seed, so every run gives the same glitter and grain. The grain
    // pass reuses it afterwards, so adding draws here changes the grain too.
    p.setBrush(QColor(255, 240, 200, 170));
    for (int i = 0; i < 60; ++i) {
        const double y = horizon + (h - horizon) * rng.generateDouble();
        // The spread widens with depth: at the horizon the streaks fall within ±9% of the width
        // around the sun's x, and at the bottom edge the factor 1 + 0.38 widens this to about
        // ±12.4%.
        const double x =
            w * 0.72 + (rng.generateDouble() - 0.5) * w * 0.18 * (1 + (y - horizon) / h);
        // bounded(10) yields 0..9, so each streak is 6 to 15 px long.
        p.drawRect(QRectF(x, y, 6 + rng.bounded(10), 1.5));
    }

    // Cabin with its reflection.
    const QRectF cabin(w * 0.22, horizon - h * 0.11, w * 0.12, h * 0.09);
    // The second pass draws the same cabin and firs mirrored about the horizon. Translating by 2 *
    // horizon and flipping y maps each y to 2 * horizon - y, and the lower opacity makes the
    // reflection fainter. save and restore keep the flip from leaking out of that pass.
    for (int mirror = 0; mirror < 2; ++mirror) {
        p.save();
        if (mirror) {
            p.translate(0, 2 * horizon);
            p.scale(1, -1);
            p.setOpacity(0.45);
        }
        // The pen is still NoPen from the clouds, so these rectangles are filled without an
        // outline.
        p.setBrush(QColor(168, 44, 36));
        p.drawRect(cabin);
        QPainterPath roof;
        roof.moveTo(cabin.left() - w * 0.01, cabin.top());
        roof.lineTo(cabin.center().x(), cabin.top() - h * 0.05);
        roof.lineTo(cabin.right() + w * 0.01, cabin.top());
        roof.closeSubpath();
        p.fillPath(roof, QColor(60, 40, 36));
        p.setBrush(QColor(255, 214, 120));
        p.drawRect(QRectF(cabin.left() + cabin.width() * 0.2, cabin.top() + cabin.height() * 0.3,
                          cabin.width() * 0.22, cabin.height() * 0.3));
        p.setBrush(QColor(240, 236, 228));
        // The door's top at 35% plus its height of 65% puts its sill exactly on the cabin's bottom
        // edge.
        p.drawRect(QRectF(cabin.left() + cabin.width() * 0.6, cabin.top() + cabin.height() * 0.35,
                          cabin.width() * 0.2, cabin.height() * 0.65));
        // Firs.
        for (int i = 0; i < 7; ++i) {
            // Firs 0 to 2 stand at 2%, 8% and 14% of the width; from i = 3 the extra 0.3 moves
            // them past the cabin, to 50%, 56%, 62% and 68%.
            const double x = w * (0.02 + 0.06 * i + (i > 2 ? 0.3 : 0));
            // (i * 7) % 3 cycles 0, 1, 2, so the tree heights repeat 16%, 21%, 26% of h.
            const double top = horizon - h * (0.16 + 0.05 * ((i * 7) % 3));
            QPainterPath fir;
            fir.moveTo(x, top);
            fir.lineTo(x - w * 0.025, horizon);
            fir.lineTo(x + w * 0.025, horizon);
            fir.closeSubpath();
            p.fillPath(fir, QColor(18, 52, 30));
        }
        p.restore();
    }
    // Fine grain, so sharpening and noise reduction have detail to work on.
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w * 3; ++x) {
            // Each byte, in every colour channel, moves by -4..+4 and is clamped to 0..255, so
            // white and black areas do not wrap around.
            const int v = row[x] + int(rng.bounded(9)) - 4;
            row[x] = uchar(qBound(0, v, 255));
        }
    }
    return image;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // The exit code is 2 for a usage error and 1 for a folder or file failure.
    if (argc < 2) {
        err << "usage: effectthumbs <resources folder>\n";
        return 2;
    }
    const QString dir =
        QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("effects/thumb"));
    // mkpath also succeeds when the folder already exists, so reruns overwrite the thumbnails.
    if (!QDir().mkpath(dir)) {
        err << "cannot create " << dir << "\n";
        return 1;
    }
    for (int i = 0; i < LxEffect::effectCount; ++i) {
        // The plain look is 320 wide, the others 324, as the list expects.
        const QImage source = landscape(i == 0 ? 320 : 324, 240);
        // The loop index is cast to the effect enum, so thumbnail i.jpg belongs to the preset with
        // that enum value.
        const LxEffect effect = LxEffect::effect(HDR_EFFECT(i));
        LxEffectController controller(source);
        controller.setLomoEngineParam(effect.lomoParam);
        controller.setDenoiseEngineParam(effect.denoiseParam);
        // All three engine parameters are set before runEngine.
        controller.setCVEngineParam(effect.cvParam, LX_CHANGE_TONE);
        // Index 0 saves the untouched source; its controller is built but never run.
        const QImage result = i == 0 ? source : controller.runEngine();
        const QString path = QDir(dir).filePath(QStringLiteral("%1.jpg").arg(i));
        // The first unwritable or empty image stops the run, so later thumbnails are not produced.
        // JPEG quality is 90.
        if (result.isNull() || !result.save(path, "JPEG", 90)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
