/*
 * Tests the thumbnail list view and the per-file item behind it: thumbnail sizes, tile geometry at
 * pixel ratio 2, the failed-load icon, removal of selected rows through a per-photo callback, lazy
 * decoding of visible rows and wheel scrolling. CountingItem wraps the real item so each test can
 * read how often the view decoded a photo and at what size. initTestCase writes the sample images
 * that later tests read from a temporary folder. main sets a scale factor of 2 and, unless one is
 * already set, the offscreen platform before the application is built, and initTestCase fails at
 * once if that ratio did not take.
 */
#include <QtTest>

#include "LxImageFileItem.h"
#include "LxThumbsViewer.h"

#include <QApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWheelEvent>
#include <QtPlugin>
#include "velmoratestdata.h"

// Registers the statically built plugin named here, so that its image formats can be read by the
// readers used in this binary.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {
// Computed once at start-up; the data-driven rows build their paths by appending to it, and
// loadFailedIcon uses it as a prefix to tell external test photos, which may be absent, from the
// generated ones.
const QString kTestData = velmoraTestDataDir();

// Counts decodes and remembers the request, so tests see what the list asked for.
class CountingItem : public LxImageFileItem {
public:
    using LxImageFileItem::LxImageFileItem;
    // Runs the real decode, stores its result, and only then calls the hook, so a hook that
    // scrolls the view runs while the view is still inside this decode. Any decode the hook causes
    // is counted too.
    QImage thumbnail(QSize size) override {
        ++decodes;
        requested = size;
        decoded = LxImageFileItem::thumbnail(size);
        if (onDecode) onDecode();
        return decoded;
    }
    // Tests assert this stays at most 1 per photo, so it counts every call, including failed
    // decodes.
    int decodes = 0;
    QSize requested;
    QImage decoded;
    // Empty by default, in which case the decode has no side effect.
    std::function<void()> onDecode;
};

using Items = QList<std::shared_ptr<CountingItem>>;

// Each element is converted to the view's item pointer type. The view therefore shares the same
// objects the test keeps, so the counters stay readable after the list is handed over.
QList<LxThumbsViewer::ItemPtr> asList(const Items& items) {
    return QList<LxThumbsViewer::ItemPtr>(items.cbegin(), items.cend());
}

// Becomes true once the view has finished with the row, whether the decode succeeded or failed;
// loadFailedIcon waits on it for files that cannot be read.
bool isLoaded(const LxThumbsViewer& view, int row) {
    return view.sourceModel()->index(row, 0).data(LxThumbsViewer::LoadedRole).toBool();
}

// Compares pixmaps by cache key rather than by pixels, so a row shows the failed or loading icon
// only when its decoration is that very pixmap.
qint64 decorationKey(const LxThumbsViewer& view, int row) {
    return view.sourceModel()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().cacheKey();
}

QStringList names(const QList<LxThumbsViewer::ItemPtr>& items) {
    QStringList result;
    for (const auto& item : items)
        result << item->fileName();
    return result;
}

// QVERIFY here returns from this helper only; the failure is recorded, but initTestCase goes on
// with the next file. save picks the format from the suffix, so the .tif file needs a TIFF writer.
void writeImage(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path), qPrintable(path));
}
} // namespace

class TstThumbs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void thumbnailSize_data();
    void thumbnailSize();
    void tileGeometryAtRatioTwo();
    void loadFailedIcon_data();
    void loadFailedIcon();
    void removal_data();
    void removal();
    void removalStartedDuringRemoval();
    void lazyLoading();
    void scrollDuringLoadingRetries();
    void wheel_data();
    void wheel();

private:
    // A shown view with the page's placeholders, big enough for a few rows.
    std::unique_ptr<LxThumbsViewer> makeView(QSize size = QSize(800, 400));
    Items makeItems(int count, const QString& path = QString());
    void selectRows(LxThumbsViewer& view, const QList<int>& rows);

    QTemporaryDir m_dir;
    QString m_small;
};

// Every test after this one assumes tiles are made at ratio 2, so 120 logical pixels become a 240
// x 240 request.
void TstThumbs::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QVERIFY(m_dir.isValid());
    m_small = m_dir.filePath(QStringLiteral("small.jpg"));
    writeImage(m_small, QSize(64, 48), Qt::darkCyan);
    writeImage(m_dir.filePath(QStringLiteral("big4000x3000.jpg")), QSize(4000, 3000), Qt::red);
    writeImage(m_dir.filePath(QStringLiteral("scan300x200.tif")), QSize(300, 200), Qt::blue);
    QFile garbage(m_dir.filePath(QStringLiteral("garbage.jpg")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // A fixed seed gives the same 4096 bytes on every run, so the garbage row fails the same way
    // each time.
    QRandomGenerator random(42);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    garbage.write(bytes);
    garbage.close();
    // p0 to p4 are the only p-files; makeItems with no path relies on them existing.
    for (int i = 0; i < 5; ++i)
        writeImage(m_dir.filePath(QStringLiteral("p%1.jpg").arg(i)), QSize(32, 24), Qt::gray);
}

// Returns null when the window is never exposed; every caller checks this with QVERIFY before
// using the view. The two icons have to differ, because tests tell them apart by cache key.
std::unique_ptr<LxThumbsViewer> TstThumbs::makeView(QSize size) {
    auto view = std::make_unique<LxThumbsViewer>();
    view->setLoadingIcon(QStringLiteral(":/ux/icon/icon_loading.png"));
    view->setLoadFailedIcon(QStringLiteral(":/ux/icon/icon_loading_error.png"));
    view->resize(size);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    return view;
}

// With no path, item i points at p<i>.jpg, so counts above five name files that do not exist; the
// larger lists therefore all pass m_small.
Items TstThumbs::makeItems(int count, const QString& path) {
    Items items;
    for (int i = 0; i < count; ++i)
        items << std::make_shared<CountingItem>(
            path.isEmpty() ? m_dir.filePath(QStringLiteral("p%1.jpg").arg(i)) : path);
    return items;
}

// Clears first, so the view ends up selecting exactly the given rows. The indexes come from the
// view's own model, the one its selection model works on.
void TstThumbs::selectRows(LxThumbsViewer& view, const QList<int>& rows) {
    view.clearSelection();
    for (int row : rows)
        view.selectionModel()->select(view.model()->index(row, 0), QItemSelectionModel::Select);
}

// The request is the square tile at the screen's pixel ratio; the answer
// keeps the photo's upright aspect ratio.
void TstThumbs::thumbnailSize_data() {
    // Each expected size is the photo fitted inside 240 x 240. For example, 4000 x 3000 becomes
    // 240 x 180, 300 x 200 is scaled up to 240 x 160, and orientation 6 turns a landscape frame
    // upright into 180 x 240.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("4000x3000 jpeg")
        << m_dir.filePath(QStringLiteral("big4000x3000.jpg")) << QSize(240, 180);
    QTest::newRow("small tiff scaled up")
        << m_dir.filePath(QStringLiteral("scan300x200.tif")) << QSize(240, 160);
    QTest::newRow("1x1 jpeg scaled up")
        << kTestData + "/bad/exif_endless_loop_1x1.jpg" << QSize(240, 240);
    QTest::newRow("camera orientation 6")
        << kTestData + "/orientation/canonSX60_real_orient6.jpg" << QSize(180, 240);
    QTest::newRow("phone portrait stored, orientation 8")
        << kTestData + "/brackets/iphone_xr_night_9_orient8/IMG_3869.jpeg" << QSize(240, 180);
    QTest::newRow("canon cr2") << kTestData + "/raw/Canon_EOS30D_IMG_5952.CR2" << QSize(240, 160);
    QTest::newRow("dng without preview")
        << kTestData + "/raw/Canon_KissX4_MagicLantern_colorchart.dng" << QSize(240, 160);
}

void TstThumbs::thumbnailSize() {
    QFETCH(QString, path);
    QFETCH(QSize, expected);
    // Rows from the external data folder are skipped when that photo is absent, rather than
    // failing.
    if (!QFileInfo::exists(path)) QSKIP("test photo not found; see testdata/MANIFEST.md");
    LxImageFileItem item(path);
    const QImage image = item.thumbnail(QSize(240, 240));
    QCOMPARE(image.size(), expected);
}

void TstThumbs::tileGeometryAtRatioTwo() {
    auto view = makeView();
    QVERIFY(view);
    QCOMPARE(view->devicePixelRatioF(), 2.0);
    auto item = std::make_shared<CountingItem>(m_dir.filePath(QStringLiteral("big4000x3000.jpg")));
    // The request is 120 logical pixels times ratio 2 = 240 x 240. The decode keeps 4:3, giving
    // 240 x 180, and the tile pixmap stays square at ratio 2.
    const QPixmap tile = view->readThumbnail(item);
    QCOMPARE(item->requested, QSize(240, 240));
    QCOMPARE(item->decoded.size(), QSize(240, 180));
    QCOMPARE(tile.size(), QSize(240, 240));
    QCOMPARE(tile.devicePixelRatio(), 2.0);

    // The photo is fitted into the 220 x 220 area at (10, 0) and centred there.
    const QImage pixels = tile.toImage().convertToFormat(QImage::Format_ARGB32);
    // Collects the bounding box of every pixel with nonzero alpha, which works only because the
    // tile's background is transparent.
    QRect painted;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) > 0) painted |= QRect(x, y, 1, 1);
    QCOMPARE(painted.left(), 10);
    // Fitting 240 x 180 into 220 x 220 gives a width of 220 and a height of 180 × 220 / 240 = 165.
    QCOMPARE(painted.size(), QSize(220, 165));
    // (220 - 165) / 2 = 27.5 rows of margin; the toolkit's centring rounds it.
    QVERIFY2(painted.top() == 27 || painted.top() == 28,
             qPrintable(QString::number(painted.top())));
    // (120, 100) lies inside the painted box, which spans x 10 to 229 and y 27 or 28 to about 192.
    QVERIFY(QColor(pixels.pixel(120, 100)).red() > 240); // JPEG round trip of pure red
}

void TstThumbs::loadFailedIcon_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fails");
    QTest::newRow("decodable jpeg") << m_small << false;
    QTest::newRow("random bytes named jpg")
        << m_dir.filePath(QStringLiteral("garbage.jpg")) << true;
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("gone.jpg")) << true;
    QTest::newRow("fuzzed jpeg") << kTestData + "/bad/exiv2_issue_1833_poc.jpg" << true;
    QTest::newRow("raw without pixel data")
        << kTestData + "/raw/stripped/exiftool_Nikon.nef" << true;
}

void TstThumbs::loadFailedIcon() {
    QFETCH(QString, path);
    QFETCH(bool, fails);
    // Only external photos may be skipped; the missing-file row names a file that is absent on
    // purpose.
    if (path.startsWith(kTestData) && !QFileInfo::exists(path))
        QSKIP("test photo not found; see testdata/MANIFEST.md");
    auto view = makeView();
    QVERIFY(view);
    QVERIFY(!view->loadFailedIcon().isNull());
    view->addThumbs(asList(makeItems(1, path)));
    // QTRY_VERIFY keeps processing events until the view has marked the row loaded, or gives up
    // after its timeout.
    QTRY_VERIFY(isLoaded(*view, 0));
    QCOMPARE(decorationKey(*view, 0) == view->loadFailedIcon().cacheKey(), fails);
    QVERIFY(decorationKey(*view, 0) != view->loadingIcon().cacheKey());
    // A photo that failed stays in the list and can be selected.
    QCOMPARE(view->getSelectedThumbs().size(), 1);
}

// Photos p0..p4 with rows 1, 2 and 4 selected; the callback's answers decide
// how far the removal goes.
void TstThumbs::removal_data() {
    // Positions count the photos asked so far, starting at 0, and are not row numbers.
    QTest::addColumn<int>("refuseAt"); // position at which the callback says no; -1 never
    QTest::addColumn<int>("abortAt");  // position at which it sets the abort flag; -1 never
    QTest::addColumn<bool>("noCallback");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");
    // The callback is asked about the highest row first: rows 4, 2, 1.
    const QStringList all{"p4.jpg", "p2.jpg", "p1.jpg"};
    const QStringList kept{"p0.jpg", "p3.jpg"};
    QTest::newRow("as the page does it") << -1 << -1 << true << QStringList() << kept << 0;
    QTest::newRow("highest row first") << -1 << -1 << false << all << kept << 0;
    // Here p4 is removed, p2 is refused at position 1, and nothing more is asked. p1 and p2 stay,
    // and both are still selected, which gives 2.
    QTest::newRow("refusal keeps the row and stops")
        << 1 << -1 << false << QStringList{"p4.jpg", "p2.jpg"}
        << QStringList{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg"} << 2;
    // The callback sets the flag at position 0 but still answers yes. p4 goes, the run stops, and
    // p1 and p2 stay selected.
    QTest::newRow("abort flag stops after that photo")
        << -1 << 0 << false << QStringList{"p4.jpg"}
        << QStringList{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg"} << 2;
}

void TstThumbs::removal() {
    QFETCH(int, refuseAt);
    QFETCH(int, abortAt);
    QFETCH(bool, noCallback);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, left);
    QFETCH(int, selectedAfter);
    auto view = makeView();
    QVERIFY(view);
    view->addThumbs(asList(makeItems(5)));
    selectRows(*view, {1, 2, 4});
    QSignalSpy counts(view.get(), &LxThumbsViewer::selectionCountChanged);

    QStringList seen;
    QList<int> positions;
    // The bool returned says whether this photo may be removed; setting *abort ends the run after
    // the current photo.
    auto callback = [&](const LxThumbsViewer::ItemPtr& item, int position, bool* abort) {
        seen << item->fileName();
        positions << position;
        if (position == abortAt) *abort = true;
        return position != refuseAt;
    };
    if (noCallback)
        view->removeSelected();
    else
        view->removeSelected(callback);

    QCOMPARE(seen, asked);
    for (int i = 0; i < positions.size(); ++i)
        QCOMPARE(positions.at(i), i);
    // Both variants of getAllThumbnails must agree on what is left.
    QCOMPARE(names(view->getAllThumbnails(false)), left);
    QCOMPARE(names(view->getAllThumbnails(true)), left);
    QCOMPARE(view->getSelectedThumbs().size(), selectedAfter);
    QVERIFY(!counts.isEmpty());
    // The last count signal must match the final selection, including after a refusal or abort
    // leaves rows selected.
    QCOMPARE(counts.last().at(0).toInt(), selectedAfter);
}

// A second removal run from the events processed between two removals (the
// user pressing Remove again) must not make the first one remove photos that
// were never selected.
void TstThumbs::removalStartedDuringRemoval() {
    auto view = makeView();
    QVERIFY(view);
    view->addThumbs(asList(makeItems(5)));
    selectRows(*view, {1, 2, 4});
    bool outerRunning = true;
    bool nested = false;
    // A zero timer fires only when events are processed, so it can run only inside the first
    // removeSelected. outerRunning is still true at that moment, which proves the nesting.
    QTimer::singleShot(0, view.get(), [&] {
        nested = outerRunning;
        view->removeSelected();
    });
    view->removeSelected();
    outerRunning = false;
    QVERIFY2(nested, "the second removal did not run inside the first");
    // The result must be the same as one removal of rows 1, 2 and 4, with no other row lost.
    QCOMPARE(names(view->getAllThumbnails(false)), (QStringList{"p0.jpg", "p3.jpg"}));
}

void TstThumbs::lazyLoading() {
    // Too short for a whole tile: nothing is in view, so nothing is decoded.
    auto view = makeView(QSize(800, 60));
    QVERIFY(view);
    // All 300 items share one small file, so any decode is cheap, and the count shows only what
    // the view asked for.
    const Items items = makeItems(300, m_small);
    view->addThumbs(asList(items));
    // Gives any queued loading a chance to run before the test checks that it did nothing.
    QTest::qWait(20);
    QCOMPARE(items.first()->decodes, 0);

    // Growing the view brings rows into view, and those get their tiles.
    view->resize(800, 400);
    QTRY_VERIFY(isLoaded(*view, 0));
    const int last = view->getLastVisibleThumb();
    QVERIFY(last > 0);
    QTRY_VERIFY(isLoaded(*view, last));
    // Row 299 is far beyond the first screen plus any read-ahead, so it must not be loaded yet.
    QVERIFY2(!isLoaded(*view, 299), "decoded far beyond the read-ahead");

    // Scrolling to the end decodes the end, each photo at most once.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QTRY_VERIFY(isLoaded(*view, 299));
    int decoded = 0;
    for (const auto& item : items) {
        QVERIFY(item->decodes <= 1);
        decoded += item->decodes;
    }
    // The rows between the first screen and the last were never in view, so the total stays below
    // 300 if lazy loading works.
    QVERIFY2(decoded < 300, "rows between the two screens should have been left alone");
}

// A scroll that arrives while a tile is being made re-enters the loader; it
// must stop the running loop and pick up the new range afterwards.
void TstThumbs::scrollDuringLoadingRetries() {
    auto view = makeView();
    QVERIFY(view);
    const Items items = makeItems(300, m_small);
    bool scrolled = false;
    // The first decode scrolls to the end from inside the loader. The flag stops a second scroll
    // if the hook ever runs again.
    items.first()->onDecode = [&] {
        if (scrolled) return;
        scrolled = true;
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    };
    view->addThumbs(asList(items));
    // True right after addThumbs, so the first decode runs before addThumbs returns.
    QVERIFY(scrolled);
    QTRY_VERIFY(isLoaded(*view, 299));
    // After the scroll, the rows now at the top are loaded as well, not just the range that was
    // being loaded.
    QTRY_VERIFY(isLoaded(*view, view->getFirstVisibleThumb()));
    for (const auto& item : items)
        QVERIFY(item->decodes <= 1);
}

void TstThumbs::wheel_data() {
    QTest::addColumn<int>("pixelY");
    QTest::addColumn<int>("angleY");
    QTest::addColumn<int>("move");
    // The step follows the angle delta, whatever the pixel delta is: 120 per notch, and a negative
    // angle moves the bar down, raising its value.
    QTest::newRow("pixel delta down") << -7 << -120 << 120;
    QTest::newRow("pixel delta up") << 7 << 120 << -120;
    QTest::newRow("notch down, no pixel delta") << 0 << -120 << 120;
    QTest::newRow("notch up, no pixel delta") << 0 << 120 << -120;
    // Only an x angle of 120 is sent, so the vertical bar must not move.
    QTest::newRow("horizontal only") << 0 << 0 << 0;
}

void TstThumbs::wheel() {
    QFETCH(int, pixelY);
    QFETCH(int, angleY);
    QFETCH(int, move);
    auto view = makeView();
    QVERIFY(view);
    view->addThumbs(asList(makeItems(200, m_small)));
    QScrollBar* bar = view->verticalScrollBar();
    // A maximum above 1000 keeps 500 ± 120 inside the range, so the result is never clamped.
    QVERIFY(bar->maximum() > 1000);
    bar->setValue(500);
    const QPointF at(100, 100);
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(0, pixelY),
                      QPoint(angleY == 0 ? 120 : 0, angleY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
    QCOMPARE(bar->value(), 500 + move);
}

int main(int argc, char** argv) {
    // Every tile in this suite is made for a display of pixel ratio 2.
    qputenv("QT_SCALE_FACTOR", "2");
    // Keeps a platform the caller chose; otherwise it runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Points standard locations at test folders, so the view's settings do not touch the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    TstThumbs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_thumbs.moc"
