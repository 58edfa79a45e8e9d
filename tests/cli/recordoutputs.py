"""Records what a build of `dalvino` writes and returns for a wide table of
argument lists, inputs, environments and failing streams, as JSON on
standard output. Recording two builds and comparing the files shows every
byte in which a change of the command line differs:

    python3 tests/cli/recordoutputs.py OLD/bin/dalvino > old.json
    python3 tests/cli/recordoutputs.py NEW/bin/dalvino > new.json
    cmp old.json new.json
"""
import json, os, shlex, subprocess, sys, tempfile

prog = sys.argv[1]
scratch = tempfile.mkdtemp()
table = os.path.join(scratch, 't.txt')
with open(table, 'w') as f:
    f.write('0 100000\n1 99000\n2 98000\n')
B = b'\xff\xfe'
cases = []
def c(args, stdin=b'', env=None):
    cases.append((args, stdin, env or {}))
for a in [[], ['--help'], ['-h'], ['-v'], ['--version'], ['--help','--eval','1'], ['--version','--help'],
          ['--eval','2+3'], ['--eval=2+3'], ['--eval','1/0'], ['--eval'], ['--eval','1','--eval','2'],
          ['--eval','1','--batch'], ['--eval','1','--table','x'], ['--table','x','--from','1','--to','3'],
          ['--table','x*2','--from','1','--to','10','--step','3'], ['--table','x','--from','a','--to','3'],
          ['--table','x','--from','1'], ['--from','1','--eval','2'], ['--table','x','--from','5','--to','1'],
          ['--table','1/(x-2)','--from','0','--to','4'], ['--step','0','--table','x','--from','1','--to','3'],
          ['--table','x','--from','1','--to','99999999999999'], ['--table','x','--from',' 1','--to','+3'],
          ['--table','x','--from','0x10','--to','20'],
          ['--eval','1,5+1','--marks','greek'], ['--eval','1.5+1','--marks','english'], ['--eval','1','--marks','french'],
          ['--eval','1','--marks','greek','--marks','english'], ['--marks','--eval','1'], ['--eval','--marks'],
          ['--eval','1','--round3'], ['--eval','1/3','--round3'], ['--round3=1','--eval','1'], ['--batch=x'],
          ['--eval','a+b','--const','a=1','--const','b=2'], ['--eval','a','--const','a'],
          ['--eval','1']+['--const','a=1']*6, ['--eval','D(30)','--rate','3'], ['--eval','D(30)','--rate','abc'],
          ['--eval','D(30)','--rate','200'], ['--eval','1','--rate','3','--rate','4'],
          ['--eval','l(1)','--life-table',table], ['--eval','1','--life-table','/nonexistent/x.txt'],
          ['--eval','1','--life-table','/tmp'], ['--eval','1','--life-table','/dev/null'],
          ['--foo'], ['-x'], ['-abc'], ['--foo','--bar'], ['--eval','1','extra'], ['extra'], ['-'], ['--'], ['--','--eval'],
          ['--eval','1','--','x'], ['--eval=','x'], ['--eval',''], ['--Eval','1'], ['---eval','1'], ['--e','1'],
          ['--eval','αβγ'], ['--eval','1\x07'], ['--help=1'], ['--version=x'], ['--eval','1','-h'], ['--eval','1','--help'],
          ['--eval','"x"'], ['--table','x','--to','3','--from','1','--step','-1'], ['--batch','--round3'], ['--batch','--marks','greek'],
          ['--eval=1=2'], ['--const=a=1','--eval','a'], ['--const','=1','--eval','1'], ['--eval', '9'*400]]:
    c(a)
# Ages as whole numbers: blanks, signs, digits of other scripts, 64 bits.
for age in ['\u00a01', '1\u2003', '+-5', '-+5', '1_000', '\u0663', '1e3', ' -0 ', '\t2\n', '', '+', '-', '00012',
            '9223372036854775807', '9223372036854775808', '-9223372036854775808', '\u30001']:
    c(['--table', 'x', '--from', age, '--to', '3'])
c([b'--eval', B]); c([b'--eval', b'\xce\xb1\xce']); c([b'--eval', b'\xed\xa0\x80']); c([b'--', B]); c([b'--f\xffoo'])
c(['--batch'], b'1+1\n2*3\n1/0\nx\n\n3\r\n\xce\xb1\n\xff\n'); c(['--batch'], b''); c(['--batch'], b'1\n2'); c(['--batch'], b'\xef\xbb\xbf1\n')
c(['--batch','--marks','greek'], b'1,5*2\n'); c(['--batch'], b'1\x00\n'); c(['--batch'], b'\x1b[31m\n')
for env in [{'COLUMNS':'40'},{'COLUMNS':'200'},{'COLUMNS':'10'},{'LANG':'el_GR.UTF-8'},{'LC_ALL':'C'}]:
    c(['--help'], env=env)
for loc in ['el_GR.UTF-8','en_US.UTF-8','de_DE.UTF-8','fr_FR.UTF-8','C','POSIX','','xx_YY.UTF-8','C.UTF-8']:
    for var in ['LANG','LC_ALL','LC_NUMERIC']:
        c(['--eval','1.5+1000'], env={var: loc}); c(['--eval','1,5+1'], env={var: loc}); c(['--eval','1/3*10000'], env={var: loc})
out = []
for args, stdin, env in cases:
    e = {k: v for k, v in os.environ.items() if k not in ('LANG','LC_ALL','LC_NUMERIC','LANGUAGE','COLUMNS')}
    e.update(env)
    argv = [prog] + [x if isinstance(x, bytes) else x.encode() for x in args]
    if not args:
        continue
    p = subprocess.run(argv, input=stdin, capture_output=True, env=e)
    out.append({'args': [x.hex() if isinstance(x, bytes) else x for x in args], 'stdin': stdin.hex(), 'env': env,
                'status': p.returncode, 'out': p.stdout.decode('utf-8','backslashreplace'), 'err': p.stderr.decode('utf-8','backslashreplace')})
# closed and failing streams
for label, kw in [('stdout-full', 'full'), ('stdout-closed', 'closed'), ('stdin-closed', 'inclosed')]:
    if kw == 'full': cmd = f'{shlex.quote(prog)} --eval 1 >/dev/full'
    elif kw == 'closed': cmd = f'{shlex.quote(prog)} --eval 1 >&-'
    else: cmd = f'{shlex.quote(prog)} --batch <&-'
    p = subprocess.run(['sh','-c',cmd], capture_output=True)
    out.append({'args': [label], 'status': p.returncode, 'out': p.stdout.decode('utf-8','backslashreplace'), 'err': p.stderr.decode('utf-8','backslashreplace')})
# The scratch folder's name changes from run to run; the record must not.
text = json.dumps(out, ensure_ascii=False, indent=1).replace(scratch, '$SCRATCH')
sys.stdout.write(text + '\n')
