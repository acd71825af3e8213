/*
 * Cuts a polygon into triangles by clipping one ear at a time from a ring of linked corners. The
 * constructor builds the ring, GetTriangles calls SplitPolygon until two corners are left, and
 * SplitPolygon uses IsIn to test each possible ear. The steps share _nodes, _nodeList and the
 * growing _vertexsSequence, so an object is used up as it works. SetCompareAxle has to come before
 * the first clip, because the turn and inside tests both read that axis.
 */
#include "framework/core/triangulation.h"

#include <algorithm>

#include "platform/core/log.h"

// The modulo closes the ring: with 4 corners, corner 0 gets last 3 and next 1, and corner 3 gets
// last 2 and next 0. With no corners the loop does not run, so there is no modulo by zero. An id
// is also the corner's index in _nodes.
Triangulation::Triangulation(std::vector<glm::vec3> polygonVertexs) : _polygonVertexs(std::move(polygonVertexs)) {
    const int n = static_cast<int>(_polygonVertexs.size());
    for (int i = 0; i < n; ++i) {
        _nodes.push_back({i, _polygonVertexs[static_cast<std::size_t>(i)], (i + n - 1) % n, (i + 1) % n});
        _nodeList.push_back(i);
    }
}

// The point is inside when the three cross products have no opposite signs, which works for either
// winding of abc. On the Y axis with a=(0,0,0), b=(0,0,2), c=(2,0,0) and p=(0.5,0,0.5) they are 1,
// 2 and 1, so p is inside.
bool Triangulation::IsIn(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) const {
    glm::vec3 u = p - a, v = p - b, w = p - c;
    float c1 = axis(glm::cross(u, v)), c2 = axis(glm::cross(v, w)), c3 = axis(glm::cross(w, u));
    return (c1 >= 0 && c2 >= 0 && c3 >= 0) || (c1 <= 0 && c2 <= 0 && c3 <= 0);
}

std::optional<Triangulation::SplitResult> Triangulation::SplitPolygon() {
    SplitResult result;
    std::vector<int> candidates;
    // GetTriangles calls this only while more than two corners remain, so front() has an element.
    // Starting there and following nextNode visits each remaining corner once.
    int v = _nodeList.front();
    for (std::size_t i = 0; i < _nodeList.size(); ++i) {
        const Node& node = _nodes[static_cast<std::size_t>(v)];
        const Node& last = _nodes[static_cast<std::size_t>(node.lastNode)];
        const Node& next = _nodes[static_cast<std::size_t>(node.nextNode)];
        float turn = axis(glm::cross(node.vertex - last.vertex, next.vertex - node.vertex));
        (turn > 0 ? result.concaveVertexs : result.raisedVertexs).push_back(v);
        // A straight corner (turn 0) counts as a candidate too, so collinear points can be clipped
        // instead of blocking the end of the ring.
        if (turn <= 0) candidates.push_back(v);
        v = node.nextNode;
    }
    for (int candidate : candidates) {
        const Node& node = _nodes[static_cast<std::size_t>(candidate)];
        const Node& last = _nodes[static_cast<std::size_t>(node.lastNode)];
        const Node& next = _nodes[static_cast<std::size_t>(node.nextNode)];
        bool ear = true;
        // Walks the corners outside the candidate triangle, from the one after next up to last.
        // With three corners left there are none, so the candidate is an ear at once.
        for (int w = next.nextNode; w != node.lastNode; w = _nodes[static_cast<std::size_t>(w)].nextNode) {
            if (IsIn(_nodes[static_cast<std::size_t>(w)].vertex, last.vertex, node.vertex, next.vertex)) {
                ear = false;
                break;
            }
        }
        // The search goes on after the first ear, so the result lists the other ears as they stood
        // before the clip.
        if (ear) result.polygonEars.push_back(candidate);
    }
    if (result.polygonEars.empty()) return std::nullopt;

    int e = result.polygonEars.front();
    Node& ear = _nodes[static_cast<std::size_t>(e)];
    // The triangle is stored as last, ear, next, which keeps the ring's winding. A convex square 0
    // to 3 gives 3,0,1 and then 3,1,2.
    _vertexsSequence.insert(_vertexsSequence.end(), {ear.lastNode, ear.id, ear.nextNode});
    // Joins the two neighbours past the ear. The clipped node stays in _nodes so that ids remain
    // valid indices; only _nodeList shrinks.
    _nodes[static_cast<std::size_t>(ear.lastNode)].nextNode = ear.nextNode;
    _nodes[static_cast<std::size_t>(ear.nextNode)].lastNode = ear.lastNode;
    _nodeList.erase(std::find(_nodeList.begin(), _nodeList.end(), e));
    result.polygonEars.erase(result.polygonEars.begin());
    return result;
}

std::optional<std::vector<int>> Triangulation::GetTriangles() {
    // A polygon of n corners, n at least 3, needs n - 2 clips. With fewer than 3 corners the loop
    // is skipped and the result is an empty list, not nullopt.
    while (_nodeList.size() > 2) {
        if (!SplitPolygon()) {
            platform::logInfo("GetTriangles null");
            return std::nullopt;
        }
    }
    // Returns a copy, so a second call after success finds two corners left and gives the same ids
    // again.
    return _vertexsSequence;
}
