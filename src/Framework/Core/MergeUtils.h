#pragma once

#include "Framework/Framework.h"

#include <vector>

/// Merges the still pieces of the track into few meshes. The merged meshes are in world space.
namespace ZorvikFramework::MergeUtils {

/// The name of every object made here; the clean-up spares it.
inline constexpr const char* kCombinedName = "Combine";
inline constexpr int kMaxVertexCount = 65536;

/// Groups the pieces below `parent` by the vertex budget, and gives the merged object of each group.
std::vector<Ref<Object>> MergeMesh(Object& parent, bool deleteChildren = true, int vertexBudget = kMaxVertexCount);
/// Merges the pieces below `parent` into a new child: into one mesh with a part for each material, or else into an
/// object for each material.
Ref<Object> MergeMesh3(Object& parent, bool mergeAll, bool deleteChildren);
/// The same, but the pieces keep their meshes.
Ref<Object> MergeMesh4(Object& parent, bool mergeAll, bool deleteChildren);
/// Replaces the pieces below `parent` by one mesh on `parent` itself.
void MergeMesh2(Object& parent, bool mergeSubMeshes);

}  // namespace ZorvikFramework::MergeUtils
