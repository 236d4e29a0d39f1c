#!/usr/bin/env python3
"""The overload, name-resolution and configuration forms of resolution_forms
through the checks of check_vhdl93.py: the same modes and arguments, with
FORMS and REFUSED taken from resolution_forms and the level-0 refusals of
LEVEL0_REFUSED checked like the level-0 texts there."""
import sys

import check_vhdl93
import resolution_forms

check_vhdl93.FORMS = resolution_forms.FORMS
check_vhdl93.REFUSED = resolution_forms.REFUSED
check_vhdl93.LEVEL0_STRAY = {
    name: (resolution_forms.FORMS[name][0], reports)
    for name, reports in resolution_forms.LEVEL0_REFUSED.items()}

if __name__ == "__main__":
    sys.exit(check_vhdl93.main())
