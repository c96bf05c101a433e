/*
 * Stores a symmetric matrix by columns, factors it block by block and solves with the factors. The
 * constructor fixes the profile and the blocks once, so Factor can be called again with new
 * matrices for the same elements. Factor brings each block into `m_current`, reduces it by the
 * earlier blocks, which pass through `m_earlier`, and then by its own columns. Solve and
 * ImposingLoad need the pivots of a Factor that returned nothing. A matrix of one block stays in
 * memory and never touches the scratch file.
 */
#include "solver/skyline.h"

#include <algorithm>
#include <numeric>

#include "solver/error.h"

namespace beam {
namespace {

// With a diagonal term of 5 the pivot becomes about 5e20; the load for a value of 0.01 is then
// 5e18, beside which the coupling terms vanish.
constexpr double kPenalty = 1e20;

/// A pivot below this fraction of its diagonal term is what rounding left of a zero.
constexpr double kSmallestPivot = 1e-14;

/// Nearly all the time of a large model goes here. Four partial sums do not wait for each other.
double DotProduct(const double* a, const double* b, int count) {
    // For a count of 10 the first loop takes 8 products and the second adds 2 to `s0`; a count of
    // 0 gives 0. Regrouping the sums would change the rounding of the results.
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < count; ++i) s0 += a[i] * b[i];
    return (s0 + s2) + (s1 + s3);
}

}  // namespace

Skyline::Skyline(Connectivity connectivity, ScratchFile& scratch)
    : m_elements(std::move(connectivity.elements)),
      m_scratch(scratch),
      m_top(connectivity.equationCount),
      m_start{0},
      m_pivots(connectivity.equationCount) {
    std::iota(m_top.begin(), m_top.end(), 0);
    for (const ElementEquations& equations : m_elements) {
        for (const int column : equations) {
            for (const int row : equations) {
                // A column of kNoEquation never indexes `m_top`, because no other row is below -1.
                if (row != kNoEquation && row < column) m_top[column] = std::min(m_top[column], row);
            }
        }
    }
    // Tops 0, 0, 2, 1 give heights 1, 2, 1, 3 and starts 0, 1, 3, 4, 7.
    for (int column = 0; column < connectivity.equationCount; ++column) {
        m_start.push_back(m_start.back() + column - m_top[column] + 1);
    }
    CutBlocks();
}

// Fills blocks greedily with whole columns. With the starts 0, 1, 3, 4, 7 and a capacity of 5,
// columns 0 to 2 form one block and column 3 the next.
void Skyline::CutBlocks() {
    const int capacity = m_scratch.BlockTerms();
    for (int column = 0; column < std::ssize(m_top); ++column) {
        CheckLimit(m_start[column + 1] - m_start[column], capacity, "刚度矩阵一列的元素");
        if (m_blocks.empty() || m_start[column + 1] - m_start[m_blocks.back().begin] > capacity) {
            m_blocks.push_back({column, column, column});
        }
        m_blocks.back().end = column + 1;
        m_blocks.back().top = std::min(m_blocks.back().top, m_top[column]);
    }
}

std::optional<int> Skyline::Factor(std::span<const ElementMatrix> matrices, std::span<const int> imposed) {
    // The buffer may still hold factors of the previous matrix, which Load would take for current.
    m_earlier.block = -1;
    for (int k = 0; k < BlockCount(); ++k) {
        const Block& block = m_blocks[k];
        Assemble(k, matrices, imposed);
        // Earlier blocks must come in ascending order, since each reduced row uses the rows above
        // it. A block that ends at or before `block.top` has no row in common with these columns.
        for (int earlier = 0; earlier < k; ++earlier) {
            if (m_blocks[earlier].end <= block.top) continue;
            Load(m_earlier, earlier);
            for (int column = block.begin; column < block.end; ++column) Reduce(column, m_earlier);
        }
        for (int column = block.begin; column < block.end; ++column) {
            Reduce(column, m_current);
            // Stopping here leaves the factors incomplete, so Solve must not follow.
            if (!Pivot(column)) return column;
        }
        if (BlockCount() > 1) m_scratch.Write(k, m_current.terms);
    }
    return std::nullopt;
}

void Skyline::Solve(std::span<double> vector) {
    // Lᵀ·y = r
    for (int k = 0; k < BlockCount(); ++k) {
        // The last block is still in memory when the backward pass begins, so it is not read
        // twice.
        Load(m_current, k);
        for (int i = m_blocks[k].begin; i < m_blocks[k].end; ++i) {
            const Column column = ColumnOf(m_current, i);
            vector[i] -= DotProduct(&column[column.Top()], &vector[column.Top()], i - column.Top());
        }
    }
    // D·z = y
    for (std::size_t i = 0; i < vector.size(); ++i) vector[i] /= m_pivots[i];
    // L·u = z
    for (int k = BlockCount() - 1; k >= 0; --k) {
        Load(m_current, k);
        for (int i = m_blocks[k].end - 1; i >= m_blocks[k].begin; --i) {
            const Column column = ColumnOf(m_current, i);
            const double solution = vector[i];
            // Once an unknown is final, its column is subtracted from the rows above, so the
            // backward pass also runs along stored columns.
            for (int row = column.Top(); row < i; ++row) vector[row] -= column[row] * solution;
        }
    }
}

Skyline::Column Skyline::ColumnOf(Buffer& buffer, int column) const {
    // The pointer holds until the buffer takes another block, and the column must belong to the
    // block now in it.
    return {buffer.terms.data() + (m_start[column] - m_start[m_blocks[buffer.block].begin]), m_top[column]};
}

// Sizes and labels the buffer but leaves stale terms in it; the caller has to fill them.
void Skyline::Hold(Buffer& buffer, int block) const {
    buffer.block = block;
    buffer.terms.resize(m_start[m_blocks[block].end] - m_start[m_blocks[block].begin]);
}

void Skyline::Load(Buffer& buffer, int block) {
    if (buffer.block == block) return;
    Hold(buffer, block);
    m_scratch.Read(block, buffer.terms);
}

void Skyline::Assemble(int block, std::span<const ElementMatrix> matrices, std::span<const int> imposed) {
    Hold(m_current, block);
    std::ranges::fill(m_current.terms, 0.0);
    const auto inBlock = [&](int column) { return column >= m_blocks[block].begin && column < m_blocks[block].end; };
    for (std::size_t e = 0; e < m_elements.size(); ++e) {
        const ElementEquations& equations = m_elements[e];
        for (int j = 0; j < 6; ++j) {
            if (!inBlock(equations[j])) continue;
            const Column column = ColumnOf(m_current, equations[j]);
            for (int i = 0; i < 6; ++i) {
                // Keeps the upper triangle; the symmetric twin of each term is dropped.
                if (equations[i] != kNoEquation && equations[i] <= equations[j]) {
                    column[equations[i]] += matrices[e][i][j];
                }
            }
        }
    }
    // Scaling has to wait until every element has added its share to the diagonal.
    for (const int equation : imposed) {
        if (inBlock(equation)) ColumnOf(m_current, equation)[equation] *= kPenalty;
    }
}

/// g(j) = K(j, i) − Σ L(m, j)·g(m) over m < j, for the rows j of column i whose own columns are in
/// `factored`.
void Skyline::Reduce(int i, Buffer& factored) {
    const Column g = ColumnOf(m_current, i);
    const Block& block = m_blocks[factored.block];
    // The top row has nothing above it to subtract, and the diagonal is left to Pivot. If column 5
    // starts at row 1 and column 4 at row 3, the product for j = 4 covers row 3 alone.
    for (int j = std::max(g.Top() + 1, block.begin), end = std::min(i, block.end); j < end; ++j) {
        const Column factor = ColumnOf(factored, j);
        const int top = std::max(g.Top(), factor.Top());
        g[j] -= DotProduct(&factor[top], &g[top], j - top);
    }
}

/// L(j, i) = g(j) / D(j) and D(i) = K(i, i) − Σ L(j, i)·g(j). False when D(i) is not positive.
bool Skyline::Pivot(int i) {
    // Needs the column fully reduced and the pivots of its earlier rows. For K = [4 2; 2 3],
    // column 1 has g = 2, so L = 0.5 and D = 3 - 0.5·2 = 2.
    const Column column = ColumnOf(m_current, i);
    double pivot = column[i];
    for (int j = column.Top(); j < i; ++j) {
        const double g = column[j];
        column[j] = g / m_pivots[j];
        pivot -= column[j] * g;
    }
    m_pivots[i] = pivot;
    // The stored diagonal is still K(i, i), so the test is relative to the term before reduction;
    // a NaN pivot fails it too.
    return pivot > kSmallestPivot * column[i];
}

}  // namespace beam
