"""A fresh HOX tree for a test run (its own work library, the built STD and
IEEE libraries) and tarbo's regeneration of the units stored in it; the
scripts that analyse designs and regenerate them share these."""

import os
import subprocess


def tree(root, build):
    """Makes root a HOX tree on the build tree's libraries; answers the
    environment that names it."""
    os.makedirs(os.path.join(root, "etc"))
    os.makedirs(os.path.join(root, "work"))
    with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
        f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK %s/work\n"
                % (build, build, root))
    return dict(os.environ, HOX=root)


def regenerate(tarbo, env, root, units):
    """tarbo's text of each unit (its name list as tarbo takes it), one after
    the other, and the problems of the runs."""
    text, problems = "", []
    for unit in units:
        r = subprocess.run([tarbo, *unit], env=env, cwd=root, capture_output=True, text=True,
                           errors="replace", timeout=120)
        if r.returncode != 0 or not r.stdout.strip():
            problems.append("tarbo %s: status %d\n%s" % (" ".join(unit), r.returncode, r.stderr))
        text += r.stdout + "\n"
    return text, problems
