#include "solver/skyline.h"

#include <random>

#include "tests/solver/outcome.h"

namespace {

using beam::Connectivity;
using beam::ElementMatrix;
using beam::ScratchFile;
using beam::Skyline;

// The profile of the chain holds 1 + 2 + … + 6 terms for the first element's columns and 4 + 5 + 6 for the second's:
// 36, which fit in one block of 36 and not in one of 35.
TEST(Skyline, CutsItsProfileWhereABlockIsFull) {
    const Connectivity chain{9, {{0, 1, 2, 3, 4, 5}, {3, 4, 5, 6, 7, 8}}};
    ScratchFile roomy("roomy", 36), tight("tight", 35);
    EXPECT_EQ(Skyline(chain, roomy).BlockCount(), 1);
    EXPECT_EQ(Skyline(chain, tight).BlockCount(), 2);
}

// A chain with far links, random positive definite matrices, and the load of a known solution.
TEST(Skyline, ManyBlocksGiveTheAnswerOfOne) {
    constexpr int kNodes = 40;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> uniform(-1, 1);
    std::vector<double> solution(3 * kNodes), load(3 * kNodes);
    for (double& value : solution) value = uniform(random);

    Connectivity connectivity{3 * kNodes, {}};
    std::vector<ElementMatrix> matrices;
    for (int e = 0; e < kNodes + 10; ++e) {
        const int a = 3 * (e % kNodes), b = 3 * ((e + (e < kNodes ? 1 : 17)) % kNodes);
        const auto equations =
            connectivity.elements.emplace_back(beam::ElementEquations{a, a + 1, a + 2, b, b + 1, b + 2});
        ElementMatrix& k = matrices.emplace_back();
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j <= i; ++j) k[i][j] = k[j][i] = uniform(random) + (i == j ? 7 : 0);
        }
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) load[equations[i]] += k[i][j] * solution[equations[j]];
        }
    }
    for (const int blockTerms : {20000, 700, 3 * kNodes}) {
        ScratchFile scratch("scratch", blockTerms);
        Skyline skyline(connectivity, scratch);
        EXPECT_EQ(skyline.BlockCount() == 1, blockTerms == 20000);
        for (int repetition = 0; repetition < 2; ++repetition) {
            ASSERT_EQ(skyline.Factor(matrices, {}), std::nullopt);
            std::vector<double> vector = load;
            skyline.Solve(vector);
            EXPECT_THAT(vector, AllNear(solution, 1e-12)) << blockTerms;
        }
    }
}

}  // namespace
