#pragma once

/// A symmetric matrix in skyline form and its factors K = Lᵀ·D·L, out of core.
///
/// Column i of the upper triangle is stored from its topmost coupled row down to the diagonal. The
/// columns are cut into blocks, of which two are in memory at a time and the rest in a scratch file.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "solver/scratch_file.h"

namespace beam {

inline constexpr int kNoEquation = -1;

/// The equations of an element's six freedoms, from 0.
using ElementEquations = std::array<int, 6>;
using ElementMatrix = std::array<std::array<double, 6>, 6>;

/// Which equations are coupled.
struct Connectivity {
    int equationCount;
    std::vector<ElementEquations> elements;
};

class Skyline {
public:
    /// Lays out the profile that the elements need, in blocks of the scratch file's size.
    Skyline(Connectivity connectivity, ScratchFile& scratch);

    int BlockCount() const { return static_cast<int>(m_blocks.size()); }

    /// Assembles one matrix for each element and factors the sum. The diagonal terms of the
    /// `imposed` equations are made to dwarf all others. Returns the first equation without a
    /// positive pivot, if there is one: the matrix is then singular and cannot be solved.
    [[nodiscard]] std::optional<int> Factor(std::span<const ElementMatrix> matrices, std::span<const int> imposed);

    /// The load that gives an imposed equation the solution `value`.
    double ImposingLoad(int equation, double value) const { return m_pivots[equation] * value; }

    /// Overwrites the right-hand side with the solution.
    void Solve(std::span<double> vector);

private:
    struct Block {
        int begin, end;  ///< its columns
        int top;         ///< the smallest row that they reach
    };

    /// A block's worth of memory, and the block that is in it.
    struct Buffer {
        std::vector<double> terms;
        int block = -1;
    };

    /// One column in a buffer, indexed by row.
    class Column {
    public:
        Column(double* terms, int top) : m_terms(terms), m_top(top) {}
        int Top() const { return m_top; }
        double& operator[](int row) const { return m_terms[row - m_top]; }

    private:
        double* m_terms;
        int m_top;
    };

    void CutBlocks();
    Column ColumnOf(Buffer& buffer, int column) const;
    void Hold(Buffer& buffer, int block) const;
    void Load(Buffer& buffer, int block);
    void Assemble(int block, std::span<const ElementMatrix> matrices, std::span<const int> imposed);
    void Reduce(int column, Buffer& factored);
    bool Pivot(int column);

    std::vector<ElementEquations> m_elements;
    ScratchFile& m_scratch;
    std::vector<int> m_top;    ///< the first stored row of each column
    std::vector<int> m_start;  ///< the address of that row, and after the last column the term count
    std::vector<Block> m_blocks;
    std::vector<double> m_pivots;  ///< D
    Buffer m_current, m_earlier;
};

}  // namespace beam
