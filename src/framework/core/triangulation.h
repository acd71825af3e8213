#pragma once
// Triangulation: a simple polygon cut into triangles by clipping ears, seen along one coordinate axis.
// Convex corners must turn the way that gives a cross product of 0 or less on that axis; a polygon wound
// the other way, or one that crosses itself, has no ear and gives no triangles.

#include <glm/glm.hpp>
#include <optional>
#include <vector>

class Triangulation {
public:
    enum class CompareAxle { X = 0, Y = 1, Z = 2 };

    /// One corner of the remaining polygon, linked to its neighbours by position in the node list.
    struct Node {
        int id = 0;
        glm::vec3 vertex{0};
        int lastNode = -1;
        int nextNode = -1;
    };
    struct SplitResult {
        std::vector<int> raisedVertexs, concaveVertexs, polygonEars;  // vertex ids
    };

    explicit Triangulation(std::vector<glm::vec3> polygonVertexs);

    void SetCompareAxle(CompareAxle compareAxle) { _compareAxle = compareAxle; }
    /// Three vertex ids a triangle; none (with the log line "GetTriangles null") when no ear is left.
    std::optional<std::vector<int>> GetTriangles();
    /// One clipping step; none when no ear is found.
    std::optional<SplitResult> SplitPolygon();
    /// Whether p lies in the triangle abc as seen along the axis; edges and corners count as inside.
    bool IsIn(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) const;

private:
    float axis(glm::vec3 v) const { return v[static_cast<int>(_compareAxle)]; }

    CompareAxle _compareAxle = CompareAxle::Y;
    std::vector<glm::vec3> _polygonVertexs;
    std::vector<int> _vertexsSequence;
    std::vector<Node> _nodes;    // every corner, by id
    std::vector<int> _nodeList;  // the remaining polygon, as ids, in ring order from its first node
};
