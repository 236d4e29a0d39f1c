// The unit list of a design library against a plain model: after any mix of
// filings, replacements, renames and removals the library lists its units in
// the order they were last filed and finds each under its latest name only.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"

namespace {

// The list as a vector: a filing removes the unit and any older unit of its
// name, then appends it; a removal takes it out.
class Model {
public:
    void add(Design *unit) {
        const String key = keyOf(unit);
        const auto older = index_.find(key);
        if (older != index_.end())
            sub(older->second);
        sub(unit);
        order_.push_back(unit);
        index_[key] = unit;
        filed_[unit] = key;
    }
    void sub(Design *unit) {
        const auto filed = filed_.find(unit);
        if (filed == filed_.end())
            return;
        index_.erase(filed->second);
        filed_.erase(filed);
        order_.erase(std::find(order_.begin(), order_.end(), unit));
    }
    const std::vector<Design *> &order() const { return order_; }
    Design *search(const String &key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }
    static String keyOf(Design *unit) {
        return upcase(Lib::makeName(unit->get_pname(), unit->get_sname(1)));
    }

private:
    std::vector<Design *> order_;
    std::map<String, Design *> index_;
    std::map<Design *, String> filed_;
};

}  // namespace

TEST(LibOrder, FilingsRenamesAndRemovalsFollowTheModel) {
    const int before = errCtl.count;
    const char *const entities[] = {"E0", "e0", "E1", "E2", "e2", "E3"};
    const char *const architectures[] = {"A", "B", "a"};
    std::vector<Design *> units;
    for (const char *name : entities) {
        units.push_back(new Design);
        units.back()->create_entity(1, name);
    }
    for (const char *entity : entities)
        for (const char *name : architectures) {
            units.push_back(new Design);
            units.back()->create_arch_body(1, name);
            units.back()->set_pname(entity);
        }

    Lib lib("WORK");
    lib.set_path("/w");
    Model model;
    std::mt19937 random(12345);
    for (int step = 0; step < 4000; ++step) {
        Design *unit = units[random() % units.size()];
        const unsigned action = random() % 8;
        if (action < 5) {
            ASSERT_EQ(lib.add_designs(unit), 1);
            model.add(unit);
        } else if (action < 7) {
            ASSERT_EQ(lib.sub_designs(unit), 1);
            model.sub(unit);
        } else if (unit->get_type() == obj_arch_body) {
            // Renamed while filed: stays filed under its old name until filed again.
            unit->set_pname(entities[random() % 6]);
        }
        std::vector<Design *> listed;
        for (Design *filed : lib.gen_designs())
            listed.push_back(filed);
        ASSERT_EQ(listed, model.order()) << "step " << step;
        for (const char *entity : entities) {
            ASSERT_EQ(lib.search(entity, ""), model.search(upcase(entity))) << "step " << step;
            for (const char *name : architectures)
                ASSERT_EQ(lib.search(entity, name),
                          model.search(upcase(Lib::makeName(entity, name))))
                    << "step " << step;
        }
    }
    EXPECT_EQ(errCtl.count, before);
}
