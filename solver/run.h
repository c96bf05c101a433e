#pragma once

/// The two jobs of the library, from their input files to their output files and the shared blocks.

#include <string>

namespace beam {

/// `backAnalysis` and `pressurePattern` are IBACK and IPAT.
void RunAnalysis(const std::string& path, const std::string& measurementPath, int backAnalysis, int pressurePattern);

/// Meshes the geometry file of the working directory and returns the number of its curves.
int RunMeshGenerator();

}  // namespace beam
