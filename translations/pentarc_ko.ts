<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>파랑이 노랑 위</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>검정이 노랑 위</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>검정이 초록 위</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>빨강이 초록 위</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>파란 고리</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>검은 고리</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>빨간 고리</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>노란 고리</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>초록 고리</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %3단계 중 %2단계</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %3단계 중 %2단계. 완성, 서로 얽힌 다섯 고리</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, 완성</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: %1 글꼴이 설치되어 있지 않아 글자가 제자리에 들어가지 않을 수 있습니다. 글꼴을 설치하세요(Debian과 Ubuntu에서는 %2)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: %1 글꼴이 설치되어 있지 않아 글자가 네모로 표시됩니다. 글꼴을 설치하세요(Debian과 Ubuntu에서는 %2)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>참조 그림</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>다섯 고리와, 고리가 만드는 아홉 영역(A부터 I까지 표시)</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>그리기 영역</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>비어 있음: [그리기] 버튼을 누르면 서로 얽힌 다섯 고리를 여기에 1초에 한 작업씩 그립니다</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarc 개발자 웹 사이트</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc 개발자 · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>참조 그림의 용도, 고리를 그리는 방법, 그리기가 멈추는 이유</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>예전의 한 프로그램은 오른쪽 그림을 퍼즐에 썼습니다. 고리가 만드는 아홉 영역에 1부터 9까지 숫자를 넣어 모든 원의 합이 같아지게 하는 퍼즐입니다.

이 프로그램은 올림픽 오륜 마크를 닮은 것을 그리는 방법을 탐구합니다.

원은 Ellipse 작업으로 그림의 캔버스에 그리며, 크기와 중심은 눈대중으로 정했습니다. 위의 원 세 개를 먼저, 그다음 아래 두 개를 그리므로 아래 고리가 위의 세 고리 위에 놓인 것처럼 보입니다. 그런 다음 위쪽 고리의 작은 부분을 Arc 작업으로 다시 그려, 알맞은 곳에서 위쪽 고리가 아래 두 고리 위를 지나가는 것처럼 보이게 합니다.

작업 순서가 보이도록 프로그램은 작업마다 1초씩 멈춥니다.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>이 프로그램은 GNU LGPL 버전 3에 따라 Qt(© The Qt Company Ltd 및 기타 기여자)를 사용합니다.
라이선스 전문은 %1 폴더에 있습니다</translation>
    </message>
</context>
</TS>
