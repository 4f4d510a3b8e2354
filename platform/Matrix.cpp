// Matrices and vectors in single precision, row vectors: a point is transformed as v' = v * M.
#include <cmath>

#include "Kit.h"
#include "KitInternal.h"

using namespace kit;

int CreateIdentityMatrix(MATRIX* out)
{
    Record("CreateIdentityMatrix()");
    if (out == nullptr) return -1;
    *out = MATRIX{};
    for (int i = 0; i < 4; ++i) out->m[i][i] = 1.0f;
    return 0;
}

int CreateRotationZMatrix(MATRIX* out, float angle)
{
    Record("CreateRotationZMatrix(%g)", double(angle));
    if (out == nullptr) return -1;
    const float c = std::cos(angle), s = std::sin(angle);
    *out = MATRIX{};
    out->m[0][0] = c;
    // With row vectors the point (1, 0, 0) comes out as (c, s, 0), so a positive angle turns x
    // toward y.
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
    out->m[2][2] = 1.0f;
    out->m[3][3] = 1.0f;
    return 0;
}

int CreateScalingMatrix(MATRIX* out, float sx, float sy, float sz)
{
    Record("CreateScalingMatrix(%g, %g, %g)", double(sx), double(sy), double(sz));
    if (out == nullptr) return -1;
    *out = MATRIX{};
    out->m[0][0] = sx;
    out->m[1][1] = sy;
    out->m[2][2] = sz;
    out->m[3][3] = 1.0f;
    return 0;
}

int CreateTranslationMatrix(MATRIX* out, float x, float y, float z)
{
    Record("CreateTranslationMatrix(%g, %g, %g)", double(x), double(y), double(z));
    if (out == nullptr) return -1;
    *out = MATRIX{};
    for (int i = 0; i < 4; ++i) out->m[i][i] = 1.0f;
    // The translation sits in the bottom row because VectorTransform adds row 3 as if w were 1:
    // (1, 2, 3) moved by (10, 0, 0) gives (11, 2, 3).
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return 0;
}

int CreateMultiplyMatrix(MATRIX* out, const MATRIX* a, const MATRIX* b)
{
    Record("CreateMultiplyMatrix()");
    if (out == nullptr || a == nullptr || b == nullptr) return -1;
    // Results are built in a local and copied at the end, so passing out as a or b does not
    // corrupt the sums.
    MATRIX r{};  // out may be a or b
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            // For row vectors v * (a * b) equals (v * a) * b, so a applies first: scaling as a and
            // translation as b scales and then moves.
            for (int k = 0; k < 4; ++k) sum += a->m[i][k] * b->m[k][j];
            r.m[i][j] = sum;
        }
    }
    *out = r;
    return 0;
}

int VectorTransform(VECTOR* out, const VECTOR* in, const MATRIX* m)
{
    Record("VectorTransform()");
    if (out == nullptr || in == nullptr || m == nullptr) return -1;
    const VECTOR v = *in;  // out may be in
    // The fourth column is never read and nothing is divided by w, so only affine matrices
    // transform correctly.
    out->x = v.x * m->m[0][0] + v.y * m->m[1][0] + v.z * m->m[2][0] + m->m[3][0];
    out->y = v.x * m->m[0][1] + v.y * m->m[1][1] + v.z * m->m[2][1] + m->m[3][1];
    out->z = v.x * m->m[0][2] + v.y * m->m[1][2] + v.z * m->m[2][2] + m->m[3][2];
    return 0;
}
