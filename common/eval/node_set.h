// The set of nodes a guard against link cycles holds: the nodes on the path
// of one walk. A path is nearly always a few nodes long, so the first ones
// sit in a small array searched in order, and only a deep path spills into a
// hash set; joining and leaving a short path then takes no heap block.
#ifndef HOX_NODE_SET_H
#define HOX_NODE_SET_H

#include <unordered_set>

class Basic;

class NodeSet {
public:
    NodeSet() = default;
    NodeSet(const NodeSet &) = delete;
    NodeSet &operator=(const NodeSet &) = delete;

    bool contains(const Basic *node) const {
        for (int i = 0; i < nearCount_; ++i)
            if (near_[i] == node)
                return true;
        return !far_.empty() && far_.count(node) != 0;
    }
    // Adds the node; false, changing nothing, when it is in the set already.
    bool insert(const Basic *node) {
        if (contains(node))
            return false;
        if (nearCount_ < kNear)
            near_[nearCount_++] = node;
        else
            far_.insert(node);
        return true;
    }
    void erase(const Basic *node) {
        for (int i = 0; i < nearCount_; ++i)
            if (near_[i] == node) {
                near_[i] = near_[--nearCount_];
                return;
            }
        far_.erase(node);
    }

private:
    static constexpr int kNear = 16;
    const Basic *near_[kNear];
    int nearCount_ = 0;
    std::unordered_set<const Basic *> far_;
};

#endif
