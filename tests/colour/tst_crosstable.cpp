/*
 * Checks the cross-processing lookup table g_pTable and the operator that reads it. The table
 * holds three planes of 17 × 17 × 17 nodes. Fixed curves pin the grey diagonal and each plane's
 * own input axis. A full sweep requires every plane to rise or stay level along r, g and b, by no
 * more than kMaxStep per step. A seeded image run through ExecuteCrossProcessingImage must equal
 * the trilinear weighted sum of its eight surrounding nodes, computed here.
 */
#include <QtTest>

#include "CrossProcessTable.h"
#include "PhotoFilters.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

namespace {

// Expected node values along the grey diagonal, where r = g = b = k; the row is the plane and the
// column is k from 0 to 16.
const int kDiagonal[3][17] = {
    {0, 5, 11, 15, 20, 32, 51, 65, 100, 144, 181, 211, 230, 242, 249, 252, 255},
    {0, 8, 17, 26, 42, 66, 98, 127, 150, 178, 200, 221, 236, 247, 252, 255, 255},
    {0, 12, 22, 34, 40, 59, 82, 97, 126, 154, 183, 205, 217, 232, 236, 246, 255},
};
// Expected values along each plane's own input axis with the other two indices at 0: plane 0
// varies b, plane 1 varies g and plane 2 varies r, matching the B, G, R byte order that the
// interpolation test writes planes into.
const int kAxis[3][17] = {
    {0, 0, 8, 13, 15, 21, 29, 39, 60, 73, 94, 131, 160, 180, 200, 212, 223},
    {0, 8, 12, 19, 30, 46, 69, 97, 115, 137, 156, 175, 189, 202, 211, 215, 217},
    {0, 11, 21, 29, 38, 55, 73, 89, 121, 145, 175, 193, 206, 220, 227, 237, 246},
};

// Largest step between neighbouring nodes: no node may jump further than
// the steepest step of the fixed curves themselves (blue diagonal, 100 -> 144).
const int kMaxStep = 44;

// Within a plane, r steps by 289 (17 × 17), g by 17 and b by 1, so b varies fastest; each plane
// starts CROSS_PLANE entries after the one before.
int node(int plane, int r, int g, int b) {
    return g_pTable[plane * CROSS_PLANE + r * 289 + g * 17 + b];
}

} // namespace

class TstCrossTable : public QObject {
    Q_OBJECT
private slots:
    void fixedNodes_data() {
        QTest::addColumn<int>("plane");
        QTest::addColumn<int>("k");
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 17; ++k)
                QTest::addRow("plane %d, k %d", p, k) << p << k;
    }
    void fixedNodes() {
        QFETCH(int, plane);
        QFETCH(int, k);
        QCOMPARE(node(plane, k, k, k), kDiagonal[plane][k]);
        const int r = plane == 2 ? k : 0, g = plane == 1 ? k : 0, b = plane == 0 ? k : 0;
        QCOMPARE(node(plane, r, g, b), kAxis[plane][k]);
    }

    void smoothAndMonotone() {
        int worst = 0;
        for (int p = 0; p < 3; ++p)
            for (int r = 0; r < 17; ++r)
                for (int g = 0; g < 17; ++g)
                    for (int b = 0; b < 17; ++b) {
                        // Each node is compared with its next neighbour along r, g and b. At index
                        // 16 there is no neighbour, so the node is compared with itself, which
                        // adds a step of 0.
                        const int v = node(p, r, g, b);
                        const int next[3] = {r < 16 ? node(p, r + 1, g, b) : v,
                                             g < 16 ? node(p, r, g + 1, b) : v,
                                             b < 16 ? node(p, r, g, b + 1) : v};
                        for (int n : next) {
                            QVERIFY2(n >= v,
                                     qPrintable(QStringLiteral("falls at plane %1 (%2,%3,%4)")
                                                    .arg(p)
                                                    .arg(r)
                                                    .arg(g)
                                                    .arg(b)));
                            worst = qMax(worst, n - v);
                        }
                    }
        QVERIFY2(worst <= kMaxStep, qPrintable(QString::number(worst)));
    }

    void interpolationMatchesWeightedSum() {
        // The operator's packed interpolation against the eight-node weighted
        // sum written out directly, on every level pattern of a seeded image.
        TestImage img(61, 43), ref(61, 43);
        img.fillSeeded(41);
        ref.fillSeeded(41);
        QCOMPARE(ExecuteCrossProcessingImage(img.data(), 61, 43, img.pitch), 1);
        for (int y = 0; y < 43; ++y)
            for (int x = 0; x < 61; ++x) {
                uint8_t* p = ref.px(x, y);
                const int b = p[0], g = p[1], r = p[2];
                // The high four bits pick the lower node (0–15) and the low four bits the position
                // between it and the next node, so index + 1 never exceeds 16. For example, 200
                // gives node 12 with fraction 8.
                const int ib = b >> 4, ig = g >> 4, ir = r >> 4, fb = b & 15, fg = g & 15,
                          fr = r & 15;
                for (int plane = 0; plane < 3; ++plane) {
                    int s = 0;
                    for (int c = 0; c < 8; ++c) {
                        const int dr = c >> 2 & 1, dg = c >> 1 & 1, db = c & 1;
                        // Each axis contributes 16 − f for the lower node and f for the upper
                        // node, so the eight weights always sum to 16³ = 4096.
                        const int w =
                            (dr ? fr : 16 - fr) * (dg ? fg : 16 - fg) * (db ? fb : 16 - fb);
                        s += w * node(plane, ir + dr, ig + dg, ib + db);
                    }
                    // Shifting by 12 divides by that 4096. When all three channels are multiples
                    // of 16, the only non-zero weight is 4096 and the output is the node itself.
                    p[plane] = static_cast<uint8_t>(s >> 12);
                }
            }
        QVERIFY(img.samePixels(ref));
        QVERIFY(img.guardsIntact());
    }
};

VELMORA_TEST_MAIN(TstCrossTable)

#include "tst_crosstable.moc"
