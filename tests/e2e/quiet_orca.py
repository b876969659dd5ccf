#!/usr/bin/python3
"""Runs the real screen reader, Orca, with speech on but no speech server, so that what it
would say goes only to its debug file, as "SPEECH OUTPUT: '...'" lines (without a server
and a sound device it would hang).  quiet_orca.py [ORCA OPTIONS]"""
import runpy
import sys

import orca.settings

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
