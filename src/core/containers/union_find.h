#pragma once
// One element of a disjoint-set forest; each root knows the size of its set.
//
// The nodes refer to each other by pointer: whoever makes them keeps them in place (a map or a stable
// container) for as long as the forest is used.
#include <utility>

namespace sy {

template <typename T>
class UnionFindNode {
  public:
    explicit UnionFindNode(T value) : value_(std::move(value)), parent_(this) {}
    UnionFindNode(const UnionFindNode&) = delete;
    UnionFindNode& operator=(const UnionFindNode&) = delete;

    const T& value() const { return value_; }

    /// The root of this node's set; compresses the path on the way.
    UnionFindNode* Find() {
        UnionFindNode* root = this;
        while (root->parent_ != root)
            root = root->parent_;
        UnionFindNode* n = this;
        while (n->parent_ != root) {
            UnionFindNode* next = n->parent_;
            n->parent_ = root;
            n = next;
        }
        return root;
    }

    bool IsUnionedWith(UnionFindNode& other) { return Find() == other.Find(); }

    /// Joins the two sets, the smaller under the larger (this node's root on ties); false when already one.
    bool Union(UnionFindNode& other) {
        UnionFindNode* a = Find();
        UnionFindNode* b = other.Find();
        if (a == b) return false;
        if (a->count_ < b->count_) std::swap(a, b);
        b->parent_ = a;
        a->count_ += b->count_;
        return true;
    }

    /// The number of nodes in this node's set.
    int Count() { return Find()->count_; }

  private:
    T value_;
    UnionFindNode* parent_;
    int count_ = 1;  // meaningful at a root only
};

}  // namespace sy
