// Writes a small unit whose bytes check_vif_bytes.py decodes on its own: the
// package "user" of library LIBA, with two links into the package "base".
// Argument: a directory to make the HOX tree in. Prints the unit file's path.
#include <cstdint>
#include <cstdio>

#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "vif_units.h"

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    vifsample::makeHoxTree(argv[1]);
    Lib *liba = gLib().open("liba");

    // base: context, library, package, the type "flag" (id 3), the subtype "small" (id 4).
    Design *base = new Design;
    Basic *ctxB = base->create_context(1);
    Basic *libB = base->create_library(1, "liba");
    ctxB->add_libraries(libB);
    Basic *basePkg = base->create_package(2, "base");
    basePkg->set_context(ctxB);
    basePkg->set_scope(libB);
    Basic *flag = base->create_type(3, type_enum, "flag");
    Basic *small = base->create_type(4, type_subtype, "small");
    basePkg->add_types(flag);
    basePkg->add_types(small);
    liba->add_designs(base);

    // user: ids 0 context, 1 library, 2 package, 3 c1, 4 literal 42,
    // 5 c2 (implicit, flag 7), 6 literal "hi", 7 c1'length, 8 -42, 9 comment.
    Design *user = new Design;
    Basic *ctx = user->create_context(1);
    Basic *lib = user->create_library(1, "liba");
    ctx->add_libraries(lib);
    Basic *pkg = user->create_package(2, "user");
    pkg->set_context(ctx);
    pkg->set_scope(lib);
    user->set_spath("user.vhd");
    user->set_spec(1);
    Basic *c1 = user->create_constant(3, "c1", mode_in);
    Basic *n42 = user->create_literal(3, "42");
    Basic *c2 = user->create_constant(-4, "c2", mode_null);
    Basic *hi = user->create_literal(4, "\"hi\"");
    Basic *len = user->create_operator(5, op_attribute, attr_length);
    Basic *neg = user->create_operator(6, op_minus, attr_invalid);
    Basic *note = user->create_comment(7, "--HOX c");
    c1->set_type(flag);
    c1->set_expression(n42);
    n42->set_type(flag);
    c2->set_type(small);
    c2->set_expression(hi);
    c2->set_flag(reinterpret_cast<void *>(std::intptr_t(7)));
    hi->set_type(small);
    len->set_prefix(c1);
    neg->set_right(n42);
    pkg->add_constants(c1);
    pkg->add_constants(c2);
    pkg->add_comments(note);
    liba->add_designs(user);
    if (!base->save(0) || !user->save(0))
        return 1;
    std::printf("%s\n", user->get_path());
    return 0;
}
