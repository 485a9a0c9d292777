#pragma once

// Transform: placement of a GameObject and the door to its hierarchy. Every object has
// exactly one (the first component). Positions are 3D (z is depth: smaller z is nearer the
// viewer and drawn on top), rotation is an angle in degrees about z (counter-clockwise),
// scale is 3D (z kept for completeness). World values compose the parents' placements.
//
// The hierarchy (parent, children, sibling order) belongs to the GameObjects; the Transform
// methods below are the usual way to read and change it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstddef>

namespace Engine
{

class RectTransform;

class Transform : public Component
{
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override = default;

    // Local placement (relative to the parent).
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    // World placement.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector3 LossyScale() const;

    // Opacity multiplier of everything drawn by this object and its children.
    float LocalAlpha() const { return _localAlpha; }
    void SetLocalAlpha(float alpha);
    float WorldAlpha() const;

    // Local-to-world matrix (x, y) and world depth.
    const Matrix2D& LocalToWorld() const;
    float WorldZ() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().TransformPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const
    {
        return LocalToWorld().Inverse().TransformPoint(world);
    }

    // Hierarchy.
    Transform* Parent() const;
    // Moves the object under parent (nullptr: to the root of its scene), last among the new
    // siblings. worldPositionStays keeps its world placement, otherwise its local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // The first child with the given name, or a path of names ("Panel/Buttons/Ok") one level
    // each; nullptr when there is none.
    Transform* Find(const std::string& path) const;

    // Internal (canvas roots): maps this object's space straight to the screen, whatever its
    // parents.
    void SetWorldOverride(const Matrix2D& world);
    // Internal: marks the cached world values of this object and its children stale.
    void MarkDirty() const;

protected:
    // Where local position (0, 0) lies in the parent's space: the origin for a plain
    // transform, the anchor reference point for a rect transform.
    virtual Vector2 LocalOrigin() const { return {}; }
    void EnsureWorld() const;

private:
    friend class GameObject;

    Matrix2D ComputeLocalMatrix() const;
    // Sets the local values so that the world matrix becomes world (world z kept).
    void SetWorldMatrix(const Matrix2D& world, float worldZ);

    Vector3 _localPosition{};
    float _localRotation = 0.0f;
    Vector3 _localScale = Vector3::One();
    float _localAlpha = 1.0f;

    mutable Matrix2D _world{};
    mutable float _worldZ = 0.0f;
    mutable float _worldAlpha = 1.0f;
    mutable bool _dirty = true;
    bool _hasWorldOverride = false;
    Matrix2D _worldOverride{};
};

} // namespace Engine
