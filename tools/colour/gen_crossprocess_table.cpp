// Generates the cross-processing table of the colour library
// (src/colour/CrossProcessTable.inc): three planes, output blue, green and
// red, of 17 x 17 x 17 nodes; node (r, g, b) at r * 289 + g * 17 + b, index k
// standing for input level 16 * k.
//
// The look is fixed by two curves per output channel c:
//   D_c(k)  the grey diagonal: output c for the grey input (k, k, k);
//   A_c(k)  the pure-colour axis: output c when only input c is k.
// Every other node blends the two by how grey the pixel is, seen from its
// own channel: with x the node's index in channel c and o the mean index of
// the other two channels,
//   w = min(1, o / x),  out = A_c(x) + (D_c(x) - A_c(x)) * w,
// (0 where x = 0). Where D_c flattens near white, the falling weight could
// make that blend dip as x grows, so along its own channel each node takes
// the largest blend of the nodes at or below it (a running maximum), then is
// rounded to the nearest byte. A channel at or below the level of the others
// follows the diagonal; a channel that stands out alone is pulled onto its
// darker axis curve, which deepens saturated colours and keeps greys on the
// diagonal. Since D_c >= A_c and both rise, the running maximum changes no
// fixed node, and the output never decreases when any input rises. The
// program checks exactly that, plus that neighbouring nodes differ by no
// more than the steepest step of the fixed curves, and fails otherwise.
//
// Usage: gen_crossprocess_table [output-file]   (standard output without one)
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const int N = 17;
const int kDiagonal[3][N] = {
    {0, 5, 11, 15, 20, 32, 51, 65, 100, 144, 181, 211, 230, 242, 249, 252, 255},
    {0, 8, 17, 26, 42, 66, 98, 127, 150, 178, 200, 221, 236, 247, 252, 255, 255},
    {0, 12, 22, 34, 40, 59, 82, 97, 126, 154, 183, 205, 217, 232, 236, 246, 255},
};
const int kAxis[3][N] = {
    {0, 0, 8, 13, 15, 21, 29, 39, 60, 73, 94, 131, 160, 180, 200, 212, 223},
    {0, 8, 12, 19, 30, 46, 69, 97, 115, 137, 156, 175, 189, 202, 211, 215, 217},
    {0, 11, 21, 29, 38, 55, 73, 89, 121, 145, 175, 193, 206, 220, 227, 237, 246},
};

int node(int r, int g, int b) {
    return r * N * N + g * N + b;
}

// The blend before rounding, for own index x and other indices o1, o2.
double blend(int plane, int x, int o1, int o2) {
    if (x == 0) return 0.0;
    const double w = std::fmin(1.0, (o1 + o2) / 2.0 / x);
    return kAxis[plane][x] + (kDiagonal[plane][x] - kAxis[plane][x]) * w;
}

int value(int plane, int r, int g, int b) {
    // Own channel index and the other two, by plane: 0 blue, 1 green, 2 red.
    const int idx[3] = {b, g, r};
    const int o1 = idx[(plane + 1) % 3], o2 = idx[(plane + 2) % 3];
    double v = 0.0;
    for (int x = 0; x <= idx[plane]; ++x)
        v = std::fmax(v, blend(plane, x, o1, o2));
    const int q = static_cast<int>(std::floor(v + 0.5));
    return q < 0 ? 0 : (q > 255 ? 255 : q);
}

int fail(const char* what, int plane, int r, int g, int b) {
    std::fprintf(stderr, "gen_crossprocess_table: %s at plane %d node (%d, %d, %d)\n", what, plane,
                 r, g, b);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    static int table[3][N * N * N];
    int steepest = 0;
    for (int p = 0; p < 3; ++p)
        for (int k = 1; k < N; ++k) {
            const int sd = kDiagonal[p][k] - kDiagonal[p][k - 1],
                      sa = kAxis[p][k] - kAxis[p][k - 1];
            steepest = sd > steepest ? sd : steepest;
            steepest = sa > steepest ? sa : steepest;
        }

    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < N; ++r)
            for (int g = 0; g < N; ++g)
                for (int b = 0; b < N; ++b)
                    table[p][node(r, g, b)] = value(p, r, g, b);

    // Checks: fixed nodes, monotone along every axis, bounded steps.
    for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < N; ++k) {
            if (table[p][node(k, k, k)] != kDiagonal[p][k])
                return fail("diagonal differs", p, k, k, k);
            const int ax[3][3] = {{0, 0, k}, {0, k, 0}, {k, 0, 0}};
            if (table[p][node(ax[p][0], ax[p][1], ax[p][2])] != kAxis[p][k])
                return fail("axis differs", p, ax[p][0], ax[p][1], ax[p][2]);
        }
        for (int r = 0; r < N; ++r)
            for (int g = 0; g < N; ++g)
                for (int b = 0; b < N; ++b) {
                    const int v = table[p][node(r, g, b)];
                    const int next[3][3] = {{r + 1, g, b}, {r, g + 1, b}, {r, g, b + 1}};
                    for (const auto& n : next) {
                        if (n[0] >= N || n[1] >= N || n[2] >= N) continue;
                        const int d = table[p][node(n[0], n[1], n[2])] - v;
                        if (d < 0) return fail("not monotone", p, r, g, b);
                        if (d > steepest) return fail("step too large", p, r, g, b);
                    }
                }
    }

    FILE* out = argc > 1 ? std::fopen(argv[1], "w") : stdout;
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Generated by tools/colour/gen_crossprocess_table.cpp; do not edit.\n");
    for (int p = 0; p < 3; ++p) {
        std::fprintf(out, "// plane %d (%s)\n", p, p == 0 ? "blue" : (p == 1 ? "green" : "red"));
        for (int i = 0; i < N * N * N; i += N) {
            for (int j = 0; j < N; ++j)
                std::fprintf(out, "%d,", table[p][i + j]);
            std::fputc('\n', out);
        }
    }
    if (out != stdout && std::fclose(out) != 0) return 1;
    return 0;
}
