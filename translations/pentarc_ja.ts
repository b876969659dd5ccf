<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>あおがきいろのうえ</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>くろがきいろのうえ</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>くろがみどりのうえ</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>あかがみどりのうえ</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>あおのわ</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>くろのわ</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>あかのわ</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>きいろのわ</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>みどりのわ</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1、%3 だんかいちゅう %2 だんかいめ</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1、%3 だんかいちゅう %2 だんかいめ。かんせい、からみあういつつのわ</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1、かんせい</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: フォント %1 がインストールされていないため、文字が収まらないことがあります。インストールしてください（Debian と Ubuntu では %2）</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: %1のフォントがインストールされていないため、文字が四角で表示されます。インストールしてください（Debian と Ubuntu では %2）</translation>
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
        <translation>参照図</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>五つの輪と、輪がつくる九つの領域（A から I の文字つき）</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>描画領域</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>空です。［描画］で、絡み合う五つの輪をここに 1 秒に 1 操作ずつ描きます</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarc 開発者のウェブサイト</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc 開発者 · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>参照図の用途、輪の描き方、描画が止まる理由</translation>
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
        <translation>以前のプログラムは右の図をパズルに使っていました。輪がつくる九つの領域に 1 から 9 の数字を入れ、どの円も合計が同じになるようにするパズルです。

このプログラムは、五輪マークに似たものを描く方法を試します。

円は Ellipse 操作で画像のキャンバスに描かれ、大きさと中心は目分量で決めました。上の三つの円を先に、次に下の二つを描くので、下の輪が上の三つの上に重なって見えます。そのあと上の輪の小さな部分を Arc 操作で描き直し、正しい位置で上の輪が下の二つの輪の上を通るように見せます。

操作の順序が見えるよう、プログラムは操作のたびに 1 秒止まります。</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>このプログラムは Qt（© The Qt Company Ltd および他の貢献者）を GNU LGPL バージョン 3 の下で使用しています。
ライセンスの全文はフォルダー %1 にあります</translation>
    </message>
</context>
</TS>
